import QtQml 2.15

// The script side of the benchmark: builds contact-like records the way the
// application receives them, and drives either kind of list model with them.
QtObject {
    id: workload

    readonly property var lastNames: ["Martin", "Bernard", "Dubois", "Thomas", "Robert", "Richard", "Petit",
        "Durand", "Leroy", "Moreau", "Simon", "Laurent", "Lefebvre", "Michel", "Garcia", "David", "Bertrand",
        "Roux", "Vincent", "Fournier", "Morel", "Girard", "Andre", "Mercier", "Dupont", "Lambert", "Bonnet"]
    readonly property var firstNames: ["Alice", "Bruno", "Chloé", "David", "Emma", "Farid", "Gaëlle", "Hugo",
        "Inès", "Jules", "Karim", "Léa", "Marc", "Nina", "Omar", "Paul", "Quentin", "Rose", "Sami", "Théo"]
    readonly property var cities: ["Paris", "Lyon", "Marseille", "Lille", "Nantes", "Rennes", "Bordeaux"]

    // Twenty fields, one of them a nested object.
    function contact(i, revision) {
        var last = lastNames[(i * 7919) % lastNames.length];
        var first = firstNames[(i * 104729) % firstNames.length];
        var city = cities[i % cities.length];
        return {
            uid: "contact-" + i,
            firstName: first,
            lastName: last,
            fullName: first + " " + last,
            email: first.toLowerCase() + "." + last.toLowerCase() + i + "@example.org",
            phone: "+3314" + (1000000 + i),
            mobile: "+3361" + (2000000 + i),
            job: "Agent " + (i % 40),
            company: "Société " + (i % 60),
            branchUid: "branch-" + (i % 25),
            isFavorite: i % 11 === 0,
            isPersonal: i % 3 === 0,
            createdAt: 1600000000 + i * 37,
            updatedAt: 1700000000 + i * 13 + revision,
            source: i % 2 ? "directory" : "addressBook",
            numberCount: 1 + i % 3,
            notes: "Rappeler avant " + (8 + i % 10) + "h",
            revision: revision,
            rank: (i * 2654435761) % 100000,
            address: { street: (i % 120) + " rue de la Paix", zip: "750" + (10 + i % 20), city: city }
        };
    }

    function contacts(count) {
        var list = [];
        for (var i = 0; i < count; ++i)
            list.push(contact(i, 0));
        return list;
    }

    // The same contacts as fresh objects, as a new download would give them,
    // with one in a hundred changed.
    function refreshedContacts(count) {
        var list = [];
        for (var i = 0; i < count; ++i)
            list.push(contact(i, i % 100 === 0 ? 1 : 0));
        return list;
    }

    function uids(list) {
        return list.map(function(c) { return c.uid; });
    }

    function addAll(model, list) { model.add(list); }
    function appendAll(listModel, list) { listModel.append(list); }
    function replaceAll(model, list) { model.replace(list); }
    function setAll(listModel, list) {
        for (var i = 0; i < list.length; ++i)
            listModel.set(i, list[i]);
    }

    function lookUpAll(model, keys) {
        var found = 0;
        for (var i = 0; i < keys.length; ++i) {
            if (model.get(keys[i]) !== undefined)
                ++found;
        }
        return found;
    }

    // The same, with the method looked up once: what the lookup itself costs.
    function lookUpAllHeld(model, keys) {
        var get = model.get;
        var found = 0;
        for (var i = 0; i < keys.length; ++i) {
            if (get(keys[i]) !== undefined)
                ++found;
        }
        return found;
    }

    // ListModel has no keyed access: a lookup is a scan of the rows.
    function scanFor(listModel, keys) {
        var found = 0;
        for (var k = 0; k < keys.length; ++k) {
            for (var row = 0; row < listModel.count; ++row) {
                if (listModel.get(row).uid === keys[k]) {
                    ++found;
                    break;
                }
            }
        }
        return found;
    }

    function byName(a, b) {
        return a.lastName < b.lastName || (a.lastName === b.lastName && a.firstName < b.firstName);
    }

    function inParis(item, row) {
        return item.address.city === "Paris";
    }
}
