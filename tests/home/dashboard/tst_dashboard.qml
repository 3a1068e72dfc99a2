import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../shared"

// The dashboard of the real window, signed in against the fake operator's
// demo account: the cards, the reloads, the writes of the two choosers and of
// the queue card as the operator receives them, and screenshots.
DashboardCase {
    id: testCase
    name: "Dashboard"

    // By category, then number as text.
    function expectedOrder() {
        return account.lines.slice().sort(function (a, b) {
            if (a.category !== b.category)
                return a.category < b.category ? -1 : 1;
            return a.csi < b.csi ? -1 : 1;
        }).map(function (line) {
            return line.csi;
        });
    }
    // The first card, in list order, offering forwarding profiles.
    function cardWithProfiles() {
        var found = cards().filter(function (card) {
            return cardChild(card, "profileLayout").visible;
        });
        verify(found.length > 0, "a line with profiles");
        return found[0];
    }
    function queueLines() {
        var lines = [];
        for (var i = 0; i < Veldo.services.count; i++) {
            var service = Veldo.services.at(i);
            if (service.acdCsis && service.acdCsis.length > 0)
                lines.push(service.csi);
        }
        return lines;
    }
    function reloadFromWebService() {
        clearRequests();
        dashboard().refreshPageFromWebservice();
        tryVerify(function () { return !part("ptrFlickable").refreshing; }, 15000, "reload");
        verify(linesReloaded());
    }

    function test_cardsInOrder() {
        verify(account.lines.length > 2);
        compare(cards().map(function (card) {
            return card.modelData.csi;
        }), expectedOrder());
        verify(!part("emptyItemIndicator").visible);
        // Each card shows its line's number.
        cards().forEach(function (card) {
            compare(cardChild(card, "serviceNumberText").text, card.modelData.formattedCsi);
        });
        screenshot("dashboard");
    }

    // A pull past the threshold and the tool bar's refresh both list the
    // lines again from the web service, the header spinning meanwhile.
    function test_reloads_data() {
        return [{ tag: "pull" }, { tag: "tool bar" }];
    }
    function test_reloads(data) {
        clearRequests();
        var flickable = part("ptrFlickable");
        var spins = 0;
        var watcher = function () {
            if (flickable.refreshing)
                spins++;
        };
        flickable.refreshingChanged.connect(watcher);
        if (data.tag === "pull") {
            var x = flickable.width / 2;
            mousePress(flickable, x, 20);
            for (var y = 20; y <= flickable.height * 0.6; y += 20)
                mouseMove(flickable, x, y, 10);
            mouseRelease(flickable, x, flickable.height * 0.6);
        } else {
            mouseClick(findChild(window.toolbar, "refreshButton"));
        }
        tryVerify(function () { return spins === 1 && !flickable.refreshing; }, 15000, "refresh cycle");
        flickable.refreshingChanged.disconnect(watcher);
        verify(linesReloaded());
    }

    // Forcing a profile writes it forced, reloads, and the card then shows
    // the server's answer; "Dynamique" releases it again.
    function test_forceAndReleaseProfile() {
        var card = cardWithProfiles();
        var csi = card.modelData.csi;
        var combo = cardChild(card, "profileCombobox");
        compare(combo.currentIndex, 0);
        verify(combo.displayText.indexOf("Dynamique") === 0, combo.displayText);
        var profile = card.modelData.profiles[1];

        mouseClick(combo);
        tryVerify(function () { return combo.popup.opened; });
        screenshot("profile_chooser");
        combo.popup.close();
        tryVerify(function () { return !combo.popup.visible; });

        clearRequests();
        pickInChooser(combo, 2);
        tryVerify(function () { return linesReloaded(); }, 15000, "reload after the write");
        compare(lineWrites(), [{ "request": "POST /services/" + csi + "/profiles/" + profile.identifier,
                                 "body": { "forced": 1 } }]);
        tryVerify(function () { return !part("ptrFlickable").refreshing; });
        card = cardOf(csi);
        combo = cardChild(card, "profileCombobox");
        compare(combo.currentIndex, 2);
        compare(combo.displayText, card.modelData.profiles[1].name);

        clearRequests();
        pickInChooser(combo, 0);
        tryVerify(function () { return linesReloaded(); }, 15000, "reload after the release");
        compare(lineWrites(), [{ "request": "POST /services/" + csi + "/profiles/" + profile.identifier,
                                 "body": { "forced": 0 } }]);
        tryVerify(function () { return !part("ptrFlickable").refreshing; });
        compare(cardChild(cardOf(csi), "profileCombobox").currentIndex, 0);
    }

    // The operator refuses: the chooser is back on the entry it had and the
    // error dialog says so.
    function test_refusedProfileChange() {
        var card = cardWithProfiles();
        var csi = card.modelData.csi;
        var combo = cardChild(card, "profileCombobox");
        var identifier = card.modelData.profiles[2].identifier;
        script({ "method": "POST", "path": "/manager/1.0/services/" + csi + "/profiles/" + identifier,
                 "status": 500, "reason": "Internal Server Error" });
        clearRequests();
        pickInChooser(combo, 3);
        tryVerify(function () { return window.errorDialog.visible; }, 15000, "error dialog");
        compare(window.errorDialog.text, "Changement du profil de renvoi impossible");
        compare(combo.currentIndex, 0);
        compare(lineWrites().length, 1);
        verify(!linesReloaded());
        screenshot("profile_refused");
        window.errorDialog.close();
    }

    // The three kinds of presented number as written: masked, the line's
    // own (null) and a raw number.
    function test_presentedNumber() {
        var card = cardWithProfiles();
        var csi = card.modelData.csi;
        var combo = cardChild(card, "numberPresentationCombobox");
        var labels = combo.model.map(function (entry) { return entry.label; });
        compare(labels[labels.length - 1], "Masqué");

        clearRequests();
        pickInChooser(combo, combo.count - 1);
        tryVerify(function () { return linesReloaded(); }, 15000, "reload after masking");
        compare(lineWrites(), [{ "request": "POST /services/" + csi, "body": { "presented_number": "hidden" } }]);
        tryVerify(function () { return !part("ptrFlickable").refreshing; });
        combo = cardChild(cardOf(csi), "numberPresentationCombobox");
        compare(combo.currentIndex, combo.count - 1);

        // The operator's answer is scripted: the write is what is checked.
        script({ "method": "POST", "path": "/manager/1.0/services/" + csi, "status": 200, "body": {} });
        clearRequests();
        pickInChooser(combo, 0);
        tryVerify(function () { return linesReloaded(); }, 15000, "reload after the own number");
        compare(lineWrites(), [{ "request": "POST /services/" + csi, "body": { "presented_number": null } }]);
    }

    // Only with queue lines; mixed availability is told; one toggle sends one
    // request per line that differs, with a JSON boolean.
    function test_queueCard() {
        var queue = queueLines();
        verify(queue.length >= 2, "the demo account has queue lines");
        var acdCard = part("acdCard");
        var acdSwitch = findChild(acdCard, "acdSwitch");
        var mixed = findChild(acdCard, "mixedAvailability");
        verify(acdCard.visible);
        verify(acdSwitch.checked);
        verify(!mixed.visible);

        // One queue line is made unavailable behind the dashboard's back.
        var box = { "done": false };
        Veldo.manager.updateServicePromise(queue[0], { "incoming_acd_calls_allowed": false }).then(function () {
            box.done = true;
        });
        tryVerify(function () { return box.done; }, 10000);
        reloadFromWebService();
        verify(mixed.visible);
        verify(acdSwitch.checked);
        screenshot("queue_card");

        clearRequests();
        mouseClick(acdSwitch);
        tryVerify(function () { return linesReloaded(); }, 15000, "reload after the toggle");
        var writes = lineWrites();
        compare(writes.length, queue.length - 1);
        writes.forEach(function (write) {
            verify(write.request !== "POST /services/" + queue[0], "the unavailable line is left alone");
            compare(write.body, { "incoming_acd_calls_allowed": false });
            verify(queue.indexOf(write.request.substring("POST /services/".length)) !== -1, write.request);
        });
        tryVerify(function () { return !part("ptrFlickable").refreshing; });
        verify(!acdSwitch.checked);
        verify(!mixed.visible);
        verify(acdCard.visible);
    }

    // The search bar, the dial-pad button and a card's buttons open their
    // pages; back on top, the dashboard shows its button again and reloads.
    function test_navigation_data() {
        return [
            { tag: "search text", target: "searchLabel", page: "Search" },
            { tag: "search icon", target: "searchIcon", page: "Search" },
            { tag: "dial pad", target: "floatingActionButton", page: "Dialer" },
            { tag: "line metrics", target: "metricsButton", page: "Service Metrics", line: true }
        ];
    }
    function test_navigation(data) {
        var button = window.floatingActionButton;
        verify(button.visible);
        var target = data.target === "floatingActionButton" ? button
                   : data.line ? cardChild(cards()[0], data.target) : part(data.target);
        var csi = cards()[0].modelData.csi;
        mouseClick(target);
        tryVerify(function () { return window.currentItem.name === data.page; }, 5000, data.page);
        if (data.line)
            compare(window.currentItem.serviceUid, csi);
        // The dialer makes the button its call button; other pages hide it.
        if (data.page === "Dialer")
            compare(String(button.imageSource), "qrc:/images/call.png");
        else
            verify(!button.visible);
        clearRequests();
        window.stackView.pop();
        tryVerify(function () { return window.currentItem.name === "Home"; });
        tryVerify(function () { return linesReloaded(); }, 15000, "reload on return");
        verify(button.visible);
        compare(button.imageSource, "qrc:/images/dialpad.png");
    }
}
