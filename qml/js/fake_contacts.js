.pragma library
.import "qrc:/js/clock.js" as Clock
.import "qrc:/js/storage.js" as Storage
.import "qrc:/js/contacts.js" as Contacts

// A development aid: fills the directory with made-up contacts in a branch of
// their own, through the same record path as the web service's data.

// Two lists, one after the other: female then male given names.
var FEMALE_GIVEN_NAMES = [
    "adèle", "adeline", "adrienne", "agathe", "agnèle", "agnès", "aimée", "albane", "albertine", "alexandra",
    "alexandrine", "alexia", "alice", "alicia", "aline", "alix", "amandine", "ambre", "amélia", "amélie",
    "anaïs", "anastasia", "andrée", "anémone", "angèle", "angélique", "annabelle", "anne", "annick", "annie",
    "antoinette", "apolline", "ariane", "arlette", "armelle", "astrid", "aude", "audrey", "aurélie", "aurore",
    "axelle", "bénédicte", "bérénice", "bernadette", "blanche", "brigitte", "camille", "capucine", "carole",
    "caroline", "catherine", "cécile", "céline", "chantal", "charlotte", "chloé", "christelle", "christiane",
    "christine", "claire", "clara", "claudine", "clémence", "clotilde", "colette", "coline", "constance",
    "coralie", "corinne", "danielle", "delphine", "denise", "diane", "dominique", "dorothée", "édith",
    "éléonore", "élisa", "élisabeth", "élise", "ella", "éloïse", "elsa", "émilie", "emma", "emmanuelle",
    "estelle", "ève", "evelyne", "fabienne", "fanny", "florence", "françoise", "gabrielle", "gaëlle",
    "geneviève", "georgette", "germaine", "ghislaine", "gisèle", "hélène", "henriette", "hortense", "inès",
    "ingrid", "irène", "isabelle", "jacqueline", "jade", "janine", "jeanne", "jeannine", "joséphine", "josiane",
    "judith", "julia", "julie", "juliette", "justine", "karine", "laetitia", "laura", "laure", "laurence", "léa",
    "léna", "léonie", "liliane", "lina", "line", "lisa", "lise", "louise", "lucie", "lucienne", "lydie",
    "madeleine", "manon", "margaux", "marguerite", "maria", "marianne", "marie", "marine", "marion", "marthe",
    "martine", "maryse", "mathilde", "maud", "mélanie", "mélissa", "michèle", "micheline", "mireille", "monique",
    "morgane", "muriel", "myriam", "nadine", "nathalie", "nicole", "noémie", "océane", "odette", "odile",
    "olivia", "pascale", "patricia", "paulette", "pauline", "perrine", "rachel", "raymonde", "régine", "renée",
    "rose", "sabine", "sandrine", "sarah", "séverine", "simone", "solange", "solène", "sophie", "stéphanie",
    "suzanne", "sylvie", "thérèse", "valentine", "valérie", "véronique", "victoire", "virginie", "viviane",
    "yvette", "yvonne", "zoé"];
var MALE_GIVEN_NAMES = [
    "achille", "adam", "adrien", "aimé", "alain", "alban", "albert", "alexandre", "alexis", "alfred", "alphonse",
    "amaury", "ambroise", "anatole", "andré", "anselme", "antoine", "antonin", "aristide", "armand", "arnaud",
    "arsène", "arthur", "auguste", "augustin", "aurélien", "axel", "baptiste", "barnabé", "barthélemy", "basile",
    "bastien", "benjamin", "benoist", "benoît", "bernard", "bertrand", "blaise", "boris", "bruno", "calixte",
    "céderic", "célestin", "césar", "charles", "christian", "christophe", "claude", "clément", "colin", "côme",
    "corentin", "cyprien", "cyril", "cyrille", "damien", "daniel", "david", "denis", "désiré", "didier",
    "dimitri", "donatien", "edgar", "edmond", "édouard", "élie", "émile", "emmanuel", "enzo", "éric", "erwan",
    "étienne", "eugène", "évariste", "fabien", "fabrice", "félix", "ferdinand", "fernand", "florent", "florian",
    "francis", "franck", "françois", "frédéric", "gabriel", "gaël", "gaspard", "gaston", "gautier", "georges",
    "gérald", "gérard", "germain", "gilbert", "gilles", "grégoire", "guillaume", "gustave", "guy", "hector",
    "henri", "hervé", "hugo", "hugues", "ignace", "isaac", "jacques", "jean", "jérémie", "jérôme", "joël",
    "jonathan", "joseph", "jules", "julien", "justin", "kévin", "laurent", "léo", "léon", "léonard", "lionel",
    "loïc", "louis", "luc", "lucas", "lucien", "ludovic", "marc", "marcel", "marius", "martin", "mathieu",
    "matthias", "maurice", "maxime", "michel", "mickaël", "nathan", "nicolas", "noël", "norbert", "octave",
    "olivier", "oscar", "pascal", "patrice", "patrick", "paul", "philippe", "pierre", "quentin", "raphaël",
    "raymond", "régis", "rémi", "renaud", "rené", "richard", "robert", "roger", "roland", "romain", "samuel",
    "sébastien", "serge", "simon", "stéphane", "sylvain", "théo", "théophile", "thibault", "thierry", "thomas",
    "timothée", "tristan", "valentin", "victor", "vincent", "xavier", "yann", "yannick", "yves", "zacharie"];
var GIVEN_NAMES = FEMALE_GIVEN_NAMES.concat(MALE_GIVEN_NAMES);
var FAMILY_NAMES = [
    "andré", "arnaud", "aubert", "barbier", "baron", "bernard", "bertin", "bertrand", "blanc", "blanchard",
    "bonnet", "bourgeois", "bouvier", "boyer", "brun", "brunel", "brunet", "caron", "carpentier", "carré",
    "charpentier", "chevalier", "clément", "colin", "collet", "cordier", "coste", "cousin", "david", "denis",
    "deschamps", "deshayes", "drouet", "dubois", "dufour", "dumas", "dumont", "dupont", "dupré", "dupuis",
    "durand", "duval", "fabre", "faure", "fleury", "fontaine", "fournier", "gaillard", "garnier", "gauthier",
    "gautier", "gérard", "girard", "giraud", "guerin", "guillaume", "hamon", "henry", "hubert", "jacob", "joly",
    "lacroix", "lambert", "laurent", "leblanc", "lebrun", "leclerc", "lefebvre", "lefevre", "legrand", "lemaire",
    "lemaitre", "lemoine", "leroux", "leroy", "lucas", "marchand", "marie", "martin", "martinez", "mathieu",
    "mercier", "meunier", "meyer", "michel", "moreau", "morel", "morin", "moulin", "muller", "nicolas", "noel",
    "olivier", "paris", "perrin", "perrot", "petit", "philippe", "picard", "pierre", "poirier", "renard",
    "renaud", "rey", "richard", "robert", "robin", "roche", "roger", "rousseau", "roussel", "roux", "roy",
    "royer", "sanchez", "schmitt", "simon", "thomas", "vidal", "vincent"];
var CITIES = [
    "aix-en-provence", "amiens", "angers", "annecy", "antibes", "argenteuil", "asnières-sur-seine",
    "aubervilliers", "avignon", "besançon", "bordeaux", "boulogne-billancourt", "brest", "caen", "calais",
    "cannes", "champigny-sur-marne", "clermont-ferrand", "colombes", "courbevoie", "créteil", "dijon",
    "grenoble", "la rochelle", "le havre", "le mans", "lille", "limoges", "lyon", "marseille", "metz",
    "montpellier", "montreuil", "mulhouse", "nancy", "nanterre", "nantes", "nice", "nîmes", "orléans", "paris",
    "pau", "perpignan", "poitiers", "reims", "rennes", "roubaix", "rouen", "rueil-malmaison", "saint-denis",
    "saint-étienne", "strasbourg", "toulon", "toulouse", "tours", "versailles", "villeurbanne",
    "vitry-sur-seine"];
var STREETS = [
    "avenue de l'europe", "avenue de la gare", "avenue de la libération", "avenue de la paix",
    "avenue de la république", "avenue de paris", "avenue de suffren", "avenue de verdun",
    "avenue des champs-élysées", "avenue des ternes", "avenue des tilleuls", "avenue du général de gaulle",
    "avenue du maréchal foch", "avenue du président wilson", "avenue gambetta", "avenue jean jaurès",
    "avenue kléber", "avenue mozart", "avenue pasteur", "avenue victor hugo", "boulevard carnot",
    "boulevard de la liberté", "boulevard de la madeleine", "boulevard de sébastopol", "boulevard de strasbourg",
    "boulevard des capucines", "boulevard gambetta", "boulevard haussmann", "boulevard jean jaurès",
    "boulevard pasteur", "boulevard raspail", "boulevard saint-germain", "boulevard saint-michel",
    "boulevard victor hugo", "boulevard voltaire", "chemin de la croix", "chemin des écoliers",
    "chemin des vignes", "chemin du lavoir", "chemin du moulin", "impasse des lilas", "impasse des roses",
    "impasse du château", "place bellecour", "place carnot", "place de l'église", "place de la bastille",
    "place de la concorde", "place de la mairie", "place de la république", "place des vosges",
    "place du général de gaulle", "place du marché", "quai de la loire", "quai de la tournelle",
    "quai des orfèvres", "quai saint-michel", "quai voltaire", "route de lyon", "route de paris",
    "route des crêtes", "route nationale", "rue carnot", "rue de belleville", "rue de bretagne",
    "rue de l'église", "rue de la fontaine", "rue de la gare", "rue de la liberté", "rue de la mairie",
    "rue de la paix", "rue de la pompe", "rue de la poste", "rue de la république", "rue de lyon",
    "rue de paris", "rue de rivoli", "rue de sèvres", "rue de vaugirard", "rue de verdun", "rue des acacias",
    "rue des écoles", "rue des fleurs", "rue des jardins", "rue des lilas", "rue des roses", "rue des tilleuls",
    "rue du bac", "rue du château", "rue du commerce", "rue du faubourg saint-honoré", "rue du général leclerc",
    "rue du maréchal foch", "rue du moulin", "rue du stade", "rue gambetta", "rue jean jaurès", "rue lafayette",
    "rue montmartre", "rue mouffetard", "rue nationale", "rue oberkampf", "rue pasteur", "rue principale",
    "rue saint-jacques", "rue victor hugo", "rue voltaire"];

var FAKE_BRANCH = {
    "uid": "fake",
    "parent_branch_uid": null,
    "name": "Annuaire Fake",
    "is_personal": 0,
    "depth": 0
};

function draw(list) {
    return list[Math.floor(Math.random() * list.length)];
}

function nineDigits() {
    var digits = "";
    for (var i = 0; i < 9; i++)
        digits += Math.floor(Math.random() * 10);
    return digits;
}

function fakeContact(start, index) {
    var contact = {
        "uid": "fake" + start + "-" + index,
        "first_name": draw(GIVEN_NAMES),
        "name": draw(FAMILY_NAMES),
        "city": draw(CITIES),
        "address": (Math.floor(Math.random() * 200) + 1) + " " + draw(STREETS)
    };
    var digits = nineDigits();
    contact.default_number = "0" + digits;
    contact.international_numbers = ["33" + digits];
    contact.branch_uid = "fake";
    return contact;
}

function addFakeContacts(veldo, numContacts) {
    var start = Clock.nowMs();
    if (Storage.getCacheResource("branch", "fake") === null)
        Contacts.updateBranch(veldo, FAKE_BRANCH);
    console.debug("Building " + numContacts + " contacts");
    for (var i = 0; i < numContacts; i++) {
        Contacts.updateContact(veldo, fakeContact(start, i));
        if (i % 1000 === 0)
            console.debug("Adding the " + (i + 1) + " nth fake contact");
    }
}
