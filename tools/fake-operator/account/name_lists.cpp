/*
 * Fixed word lists for building a made-up French account. Each function keeps its list in a
 * function-local static, built on first call under C++'s thread-safe static initialisation and
 * kept for the program's lifetime, and returns a reference to it. The lists share no state, so
 * they can be called in any order. Adding, removing or reordering entries changes which word a
 * given index picks. The accented entries depend on the source file being read as UTF-8.
 */
#include "name_lists.h"

namespace names {

const QStringList &givenNames()
{
    // Holds 67 entries. Six of them (Arnaud, Clément, Laurent, Mathieu, Nicolas, Vincent) also
    // appear in familyNames, so the same word can be drawn from either list.
    static const QStringList list{
        QStringLiteral("Adèle"), QStringLiteral("Agathe"), QStringLiteral("Alain"), QStringLiteral("Alexandre"),
        QStringLiteral("Alice"), QStringLiteral("Amandine"), QStringLiteral("Antoine"), QStringLiteral("Arnaud"),
        QStringLiteral("Aurélie"), QStringLiteral("Bastien"), QStringLiteral("Béatrice"), QStringLiteral("Benoît"),
        QStringLiteral("Camille"), QStringLiteral("Céline"), QStringLiteral("Charlotte"), QStringLiteral("Chloé"),
        QStringLiteral("Christophe"), QStringLiteral("Claire"), QStringLiteral("Clément"), QStringLiteral("Damien"),
        QStringLiteral("Delphine"), QStringLiteral("Élodie"), QStringLiteral("Émilie"), QStringLiteral("Étienne"),
        QStringLiteral("Fabien"), QStringLiteral("Florence"), QStringLiteral("François"), QStringLiteral("Gaëlle"),
        QStringLiteral("Guillaume"), QStringLiteral("Hélène"), QStringLiteral("Hugo"), QStringLiteral("Inès"),
        QStringLiteral("Isabelle"), QStringLiteral("Jacques"), QStringLiteral("Jeanne"), QStringLiteral("Jérôme"),
        QStringLiteral("Julie"), QStringLiteral("Julien"), QStringLiteral("Karine"), QStringLiteral("Laurent"),
        QStringLiteral("Léa"), QStringLiteral("Louis"), QStringLiteral("Lucie"), QStringLiteral("Manon"),
        QStringLiteral("Marc"), QStringLiteral("Margaux"), QStringLiteral("Mathieu"), QStringLiteral("Mélanie"),
        QStringLiteral("Nathalie"), QStringLiteral("Nicolas"), QStringLiteral("Noémie"), QStringLiteral("Olivier"),
        QStringLiteral("Pascal"), QStringLiteral("Pauline"), QStringLiteral("Philippe"), QStringLiteral("Pierre"),
        QStringLiteral("Raphaël"), QStringLiteral("Sandrine"), QStringLiteral("Sébastien"), QStringLiteral("Sophie"),
        QStringLiteral("Stéphane"), QStringLiteral("Sylvie"), QStringLiteral("Thomas"), QStringLiteral("Valérie"),
        QStringLiteral("Vincent"), QStringLiteral("Yann"), QStringLiteral("Zoé"),
    };
    // The reference stays valid after return because the list is static, not a temporary.
    return list;
}

const QStringList &familyNames()
{
    // Holds 58 entries. Several of them also appear inside company names in companies().
    static const QStringList list{
        QStringLiteral("Arnaud"), QStringLiteral("Barbier"), QStringLiteral("Benard"), QStringLiteral("Bertrand"),
        QStringLiteral("Blanc"), QStringLiteral("Bonnet"), QStringLiteral("Boyer"), QStringLiteral("Brun"),
        QStringLiteral("Chevalier"), QStringLiteral("Clément"), QStringLiteral("Colin"), QStringLiteral("David"),
        QStringLiteral("Denis"), QStringLiteral("Dubois"), QStringLiteral("Dufour"), QStringLiteral("Dumont"),
        QStringLiteral("Dupont"), QStringLiteral("Durand"), QStringLiteral("Faure"), QStringLiteral("Fontaine"),
        QStringLiteral("Fournier"), QStringLiteral("Gaillard"), QStringLiteral("Garnier"), QStringLiteral("Gauthier"),
        QStringLiteral("Girard"), QStringLiteral("Guérin"), QStringLiteral("Henry"), QStringLiteral("Joly"),
        QStringLiteral("Lambert"), QStringLiteral("Laurent"), QStringLiteral("Lefèvre"), QStringLiteral("Legrand"),
        QStringLiteral("Lemaire"), QStringLiteral("Leroy"), QStringLiteral("Lucas"), QStringLiteral("Marchand"),
        QStringLiteral("Martin"), QStringLiteral("Masson"), QStringLiteral("Mathieu"), QStringLiteral("Mercier"),
        QStringLiteral("Michel"), QStringLiteral("Morel"), QStringLiteral("Moulin"), QStringLiteral("Muller"),
        QStringLiteral("Nicolas"), QStringLiteral("Perrin"), QStringLiteral("Petit"), QStringLiteral("Picard"),
        QStringLiteral("Renaud"), QStringLiteral("Richard"), QStringLiteral("Robin"), QStringLiteral("Roche"),
        QStringLiteral("Rousseau"), QStringLiteral("Roussel"), QStringLiteral("Roux"), QStringLiteral("Simon"),
        QStringLiteral("Vidal"), QStringLiteral("Vincent"),
    };
    // Like every list here, it is returned by reference to the static, so callers get no copy
    // unless they make one.
    return list;
}

const QStringList &cities()
{
    // Holds 24 entries. Each has exactly one '|', with a five-digit postal code after it, and no
    // city name contains '|', so splitting on it yields two parts. One name contains a hyphen.
    static const QStringList list{
        QStringLiteral("Paris|75011"), QStringLiteral("Lyon|69003"), QStringLiteral("Marseille|13006"),
        QStringLiteral("Toulouse|31000"), QStringLiteral("Nantes|44000"), QStringLiteral("Bordeaux|33000"),
        QStringLiteral("Lille|59000"), QStringLiteral("Rennes|35000"), QStringLiteral("Strasbourg|67000"),
        QStringLiteral("Montpellier|34000"), QStringLiteral("Grenoble|38000"), QStringLiteral("Dijon|21000"),
        QStringLiteral("Angers|49000"), QStringLiteral("Nancy|54000"), QStringLiteral("Tours|37000"),
        QStringLiteral("Rouen|76000"), QStringLiteral("Caen|14000"), QStringLiteral("Limoges|87000"),
        QStringLiteral("Clermont-Ferrand|63000"), QStringLiteral("Brest|29200"), QStringLiteral("Annecy|74000"),
        QStringLiteral("Metz|57000"), QStringLiteral("Poitiers|86000"), QStringLiteral("Pau|64000"),
    };
    // Callers must split each entry on '|' themselves; this function returns the joined text.
    return list;
}

const QStringList &streets()
{
    // Holds 18 entries. Each begins with a lowercase street type such as rue, avenue, boulevard,
    // place, allée, quai, chemin or impasse.
    static const QStringList list{
        QStringLiteral("rue de la République"), QStringLiteral("avenue Jean Jaurès"), QStringLiteral("rue Victor Hugo"),
        QStringLiteral("boulevard Gambetta"), QStringLiteral("rue Pasteur"), QStringLiteral("place de la Gare"),
        QStringLiteral("rue du Moulin"), QStringLiteral("allée des Tilleuls"), QStringLiteral("rue des Écoles"),
        QStringLiteral("avenue de la Libération"), QStringLiteral("rue Nationale"), QStringLiteral("quai des Chartrons"),
        QStringLiteral("rue de Verdun"), QStringLiteral("chemin des Vignes"), QStringLiteral("rue Saint-Michel"),
        QStringLiteral("impasse des Lilas"), QStringLiteral("rue du Port"), QStringLiteral("avenue Foch"),
    };
    return list;
}

const QStringList &companies()
{
    // Holds 15 entries. Some contain '&' or an apostrophe-free hyphen, which a consumer that
    // escapes text for markup must handle.
    static const QStringList list{
        QStringLiteral("Atelier Lumière"), QStringLiteral("Boulangerie Martin & Fils"), QStringLiteral("Cabinet Roche Avocats"),
        QStringLiteral("Transports Girard"), QStringLiteral("Menuiserie du Val"), QStringLiteral("Optique Moderne"),
        QStringLiteral("Garage des Quatre Routes"), QStringLiteral("Imprimerie Vidal"), QStringLiteral("Pharmacie du Centre"),
        QStringLiteral("Agence Horizon Voyages"), QStringLiteral("Fromagerie Dufour"), QStringLiteral("Électricité Perrin"),
        QStringLiteral("Architectes Associés"), QStringLiteral("Laboratoire Biotest"), QStringLiteral("Cave Saint-Vincent"),
    };
    return list;
}

const QStringList &jobs()
{
    // Holds 14 entries, mixing masculine and feminine forms. The list has no gender field, so a
    // title's form is fixed whatever name it is paired with.
    static const QStringList list{
        QStringLiteral("Directeur général"), QStringLiteral("Assistante de direction"), QStringLiteral("Commercial"),
        QStringLiteral("Responsable commerciale"), QStringLiteral("Technicien support"), QStringLiteral("Développeur"),
        QStringLiteral("Comptable"), QStringLiteral("Chargée de clientèle"), QStringLiteral("Responsable logistique"),
        QStringLiteral("Chef de projet"), QStringLiteral("Acheteur"), QStringLiteral("Juriste"),
        QStringLiteral("Responsable RH"), QStringLiteral("Stagiaire"),
    };
    // The trailing commas in these initialiser lists are allowed and add no empty entry.
    return list;
}

} // namespace names
