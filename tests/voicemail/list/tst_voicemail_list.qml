import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../shared"

// The voicemail list of the real window against the fake operator: order,
// playback (its end with the real player; pause, resume and the switch to
// another message with a stand-in media), mark-as-read, the action bar,
// swipe deletion and bulk deletion, as the operator receives them.
VoicemailWindowCase {
    id: testCase
    name: "VoicemailList"

    Component {
        id: mediaDouble
        QtObject {
            property int playbackState: 0
            property int position: 0
            property int duration: 0
            property url source
            property int plays: 0

            signal error(int error, string errorString)

            function play() {
                plays++;
                playbackState = 1;
            }
            function pause() {
                playbackState = 2;
            }
            function stop() {
                playbackState = 0;
            }
        }
    }

    function openList() {
        mouseClick(window.navBar.voicemailButton);
        waitForPage("VoiceMessages");
        tryVerify(function () { return !part("ptrFlickable").refreshing; }, 20000, "list loaded");
        waitForFrame();
    }
    function list() {
        return part("listView");
    }
    // The row of a message, scrolled into view.
    function rowOf(uid) {
        var view = list();
        for (var i = 0; i < view.model.count; i++) {
            if (view.model.at(i).uid === uid) {
                view.positionViewAtIndex(i, ListView.Contain);
                var row = null;
                tryVerify(function () { row = view.itemAtIndex(i); return row !== null; });
                waitForFrame();
                return row;
            }
        }
        fail("no row for " + uid);
        return null;
    }
    function messages() {
        var result = [];
        var view = list();
        for (var i = 0; i < view.model.count; i++)
            result.push(view.model.at(i));
        return result;
    }
    function firstWhere(predicate) {
        var found = messages().filter(predicate);
        verify(found.length > 0, "a message fits");
        return found[0];
    }
    function playButtonOf(uid) {
        return part("playButton", rowOf(uid));
    }
    function actionButton(row, label) {
        var bar = part("actionsListView", row);
        for (var i = 0; i < bar.count; i++) {
            var button = bar.itemAtIndex(i);
            if (button && part("label", button).text === label)
                return button;
        }
        fail("no action " + label);
        return null;
    }
    function folderReloaded() {
        return requestsMatching(/^GET \/services\/[^/]+\/voicemails\/default\/read_messages$/).length > 0;
    }
    function useMediaDouble() {
        var media = createTemporaryObject(mediaDouble, testCase);
        part("playMusic").media = media;
        return media;
    }

    // Newest first; the edit button shows with messages; empty folders show
    // the indicator and no edit button.
    function test_listAndEmpty() {
        openList();
        var shown = messages();
        compare(shown.length, Veldo.voicemails.count);
        verify(shown.length > 4, "the demo box has messages");
        for (var i = 1; i < shown.length; i++)
            verify(shown[i - 1].timestamp >= shown[i].timestamp, "newest first at " + i);
        tryVerify(function () { return toolbarButton("editButton").visible; }, 5000, "edit button");
        verify(toolbarButton("searchButton").visible);
        verify(!part("emptyItemIndicator").visible);

        voicemailLines().forEach(function (line) {
            ["unread_messages", "read_messages"].forEach(function (folder) {
                script({ "method": "GET", "path": "/services/" + line.csi + "/voicemails/default/" + folder,
                         "status": 200, "body": { "_embedded": { "VoicemailMessage": [] } }, "times": 5 });
            });
        });
        mouseClick(toolbarButton("refreshButton"));
        tryVerify(function () { return list().count === 0; }, 15000, "empty list");
        var indicator = part("emptyItemIndicator");
        tryVerify(function () { return indicator.visible; }, 5000, "empty indicator");
        compare(part("label", indicator).text, "Aucun message");
        tryVerify(function () { return !toolbarButton("editButton").visible; });
        screenshot("empty");
    }

    // The local database's voicemail rows, as their JSON text by uid.
    function storedRows() {
        var rows = {};
        Storage.getCacheResources("voicemail").forEach(function (m) { rows[m.uid] = JSON.stringify(m); });
        return rows;
    }
    // Records the uid of every row written to the cache from now on.
    function watchCacheWrites() {
        Storage.getDatabase().transaction(function (tx) {
            tx.executeSql("CREATE TABLE WrittenRows(uid TEXT)");
            tx.executeSql("CREATE TRIGGER rowWritten AFTER INSERT ON Cache BEGIN INSERT INTO WrittenRows VALUES(NEW.uid); END");
        });
    }
    function cacheWrites() {
        var uids = [];
        Storage.getDatabase().transaction(function (tx) {
            var rs = tx.executeSql("SELECT uid FROM WrittenRows");
            for (var i = 0; i < rs.rows.length; i++)
                uids.push(rs.rows.item(i).uid);
        });
        return uids;
    }
    function unwatchCacheWrites() {
        Storage.getDatabase().transaction(function (tx) {
            tx.executeSql("DROP TRIGGER IF EXISTS rowWritten");
            tx.executeSql("DROP TABLE IF EXISTS WrittenRows");
        });
    }
    // The folder replies as the operator sends them, one per line and folder.
    function folderReplies() {
        var replies = [];
        voicemailLines().forEach(function (line) {
            ["unread_messages", "read_messages"].forEach(function (folder) {
                var reply = { "csi": line.csi, "folder": folder, "body": null };
                Veldo.manager.getServiceVoicemailMessages(line.csi, "default", folder, {}).then(function (body) {
                    reply.body = body;
                });
                replies.push(reply);
            });
        });
        tryVerify(function () { return replies.every(function (r) { return r.body !== null; }); }, 15000, "folders read");
        return replies;
    }

    // The recordings reach the local database only after the frame that
    // draws the filled list, and all of them; a session that ends before
    // that frame leaves none. A reload rewrites only the message that
    // changed and deletes the one gone, leaving the rows equal to the list.
    function test_cacheWrite_data() {
        return [{ tag: "after the first frame", endSession: false }, { tag: "session ended", endSession: true },
                { tag: "reload", endSession: false, reload: true }];
    }
    function test_cacheWrite(data) {
        var filled = false;
        var storedAtFrame = -1;
        var onCount = function () {
            if (filled || Veldo.voicemails.count === 0)
                return;
            filled = true;
            // Once the load has handed the list over, before any frame.
            if (data.endSession)
                Qt.callLater(function () { Veldo.manager.endSession(); });
        };
        var onFrame = function () {
            if (filled && storedAtFrame < 0)
                storedAtFrame = Storage.getNumCacheResources("voicemail");
        };
        Veldo.voicemails.countChanged.connect(onCount);
        window.afterAnimating.connect(onFrame);
        mouseClick(window.navBar.voicemailButton);
        tryVerify(function () { return storedAtFrame >= 0; }, 20000, "a frame after the list filled");
        Veldo.voicemails.countChanged.disconnect(onCount);
        window.afterAnimating.disconnect(onFrame);
        compare(storedAtFrame, 0, "nothing written before the list is drawn");
        if (data.endSession) {
            waitForFrame();
            waitForFrame();
            compare(Storage.getNumCacheResources("voicemail"), 0);
            return;
        }
        var shown = messages().map(function (m) { return m.uid; }).sort();
        verify(shown.length > 4);
        tryVerify(function () { return Storage.getNumCacheResources("voicemail") === shown.length; }, 5000, "written");
        compare(Storage.getCacheResources("voicemail").map(function (m) { return m.uid; }).sort(), shown);
        if (data.reload)
            checkReloadWrites();
    }
    function checkReloadWrites() {
        var reply = folderReplies().filter(function (r) { return r.body._embedded.VoicemailMessage.length >= 2; })[0];
        var elements = reply.body._embedded.VoicemailMessage;
        var uidOf = function (e) { return reply.csi + ".default." + e.timestamp + "." + e.duration; };
        elements[0].caller_id = "Rappel <+33123456789>";
        var changed = uidOf(elements[0]);
        var gone = uidOf(elements.pop());
        script({ "method": "GET", "path": "/services/" + reply.csi + "/voicemails/default/" + reply.folder,
                 "status": 200, "body": reply.body, "times": 5 });
        watchCacheWrites();
        try {
            mouseClick(toolbarButton("refreshButton"));
            tryVerify(function () { return Veldo.voicemails.get(changed).caller === "33123456789"; }, 15000, "reloaded");
            var expected = {};
            Veldo.cache.voicemails.forEach(function (m) { expected[m.uid] = JSON.stringify(m); });
            verify(expected[gone] === undefined, "gone from the list");
            tryVerify(function () { return storedRows()[gone] === undefined; }, 5000, "gone from the cache");
            compare(storedRows(), expected);
            compare(cacheWrites(), [changed]);
        } finally {
            unwatchCacheWrites();
        }
    }

    // An unread message: one POST {"read": 1} to its folder and number, a
    // reload, and the dot goes; the real player plays it out, the row is
    // "stop" again, and playing it again reuses the file.
    function test_playUnread() {
        openList();
        var message = firstWhere(function (m) { return m.read === 0; });
        var playButton = playButtonOf(message.uid);
        var player = part("playMusic");
        mouseClick(playButton);
        tryVerify(function () { return folderReloaded(); }, 15000, "reload after marking read");
        compare(requestsMatching(/^POST /), [{
                    "request": "POST /services/" + message.csi + "/voicemails/default/unread_messages/" + message.identifier,
                    "body": { "read": 1 }
                }]);
        tryVerify(function () { return !part("ptrFlickable").refreshing; }, 15000);
        tryVerify(function () { return Veldo.voicemails.get(message.uid).read === 1; });
        var row = rowOf(message.uid);
        verify(Qt.colorEqual(part("readStatusRectangle", row).color, "transparent"));
        tryCompare(row, "state", "stop", 15000, "played to its end");
        verify(!part("progressBar", row).visible);
        var source = String(player.media.source);
        verify(source.indexOf("file://") === 0, source);

        clearRequests();
        mouseClick(part("playButton", row));
        compare(String(player.media.source), source, "no new file");
        tryCompare(row, "state", "stop", 15000, "played again to its end");
        compare(requestsMatching(/^POST /), [], "a read message is not marked again");
    }

    // With a media that keeps playing: pause and resume keep the position,
    // a reload keeps playback and state, another message stops the first
    // and takes the open bar.
    function test_switchAndFollow() {
        openList();
        var media = useMediaDouble();
        var shown = messages();
        var first = shown[0];
        var second = shown[1];
        mouseClick(playButtonOf(first.uid));
        var rowA = rowOf(first.uid);
        compare(rowA.state, "play");
        compare(rowA.menuCollapsibleItem.state, "expanded");
        media.duration = 10000;
        media.position = 2500;
        compare(rowA.progressBar.value, 0.25);
        verify(rowA.progressBar.visible);
        mouseClick(rowA.playButton);
        compare(rowA.state, "pause");
        mouseClick(rowA.playButton);
        compare(rowA.state, "play");
        compare(media.position, 2500);

        // A full reload re-sorts and replaces the model's records.
        mouseClick(toolbarButton("refreshButton"));
        tryVerify(function () { return !part("ptrFlickable").refreshing; }, 15000);
        rowA = rowOf(first.uid);
        compare(rowA.state, "play");
        compare(rowA.progressBar.value, 0.25);
        screenshot("open_bar");

        mouseClick(playButtonOf(second.uid));
        var rowB = rowOf(second.uid);
        compare(rowB.state, "play");
        compare(rowB.progressBar.value, 0);
        rowA = rowOf(first.uid);
        compare(rowA.state, "stop");
        verify(!rowA.progressBar.visible);
        tryCompare(rowA.menuCollapsibleItem, "state", "collapsed");
        compare(rowB.menuCollapsibleItem.state, "expanded");

        // Scrolled away and back, the row still plays, its bar still open.
        list().positionViewAtEnd();
        waitForFrame();
        rowB = rowOf(second.uid);
        compare(rowB.state, "play");
        compare(rowB.menuCollapsibleItem.state, "expanded");

        // The player fails: the row stops and the user is told.
        ignoreWarning("Playback failed: resource error");
        media.error(1, "resource error");
        compare(rowB.state, "stop");
        tryVerify(function () { return window.errorDialog.visible; }, 5000, "error dialog");
        compare(window.errorDialog.text, "Lecture du message impossible");
        window.errorDialog.close();
    }

    // Saving proposes the name and the filter and writes the recording byte
    // for byte; a cancel writes nothing and says nothing. "Contact" for an
    // unknown number opens the contact page without a contact.
    function test_saveAndContact() {
        openList();
        var message = firstWhere(function (m) { return Veldo.contacts.findContactByCli(m.caller) === false; });
        var row = rowOf(message.uid);
        mouseClick(row, row.width - 30, 20);
        tryCompare(row.menuCollapsibleItem, "state", "expanded");
        wait(200);
        var bar = part("actionsListView", row);
        compare(bar.count, 4);
        compare([0, 1, 2, 3].map(function (i) { return part("label", bar.itemAtIndex(i)).text; }),
                ["Enregistrer", "Appeler", "SMS", "Contact"]);

        platformActions.cancelSaveDialogs = true;
        mouseClick(actionButton(row, "Enregistrer"));
        compare(platformActions.savedFileBase64("message.wav"), "");
        platformActions.cancelSaveDialogs = false;
        mouseClick(actionButton(row, "Enregistrer"));
        compare(platformActions.saveDialogNames, ["message.wav", "message.wav"]);
        compare(platformActions.saveDialogFilters, ["Fichiers audio (*.wav)", "Fichiers audio (*.wav)"]);
        compare(platformActions.savedFileBase64("message.wav"), message.wavContents);
        verify(!window.errorDialog.visible);

        mouseClick(actionButton(row, "Contact"));
        waitForPage("Contact");
        compare(page().contact, false);
        compare(page().number, message.caller);
    }

    // A full swipe reads the folder again and deletes by the number the
    // message has now; a refused deletion slides the row back and says so.
    function test_swipe() {
        openList();
        var shown = messages();
        var target = null;
        var earlier = null;
        shown.forEach(function (m) {
            shown.forEach(function (n) {
                if (!target && m.csi === n.csi && m.messageType === n.messageType && n.identifier < m.identifier) {
                    target = m;
                    earlier = n;
                }
            });
        });
        verify(target !== null, "two messages of one folder");
        // Behind the list's back, an earlier message of its folder goes: the
        // held number is one too high now.
        var box = { "done": false };
        Veldo.manager.deleteServiceVoicemailMessage(earlier.csi, "default", earlier.messageType,
                                                    earlier.identifier).then(function () { box.done = true; });
        tryVerify(function () { return box.done; });
        clearRequests();
        swipeLeft(rowOf(target.uid));
        tryVerify(function () { return Veldo.voicemails.get(target.uid) === undefined; }, 15000, "row gone");
        var folder = "/services/" + target.csi + "/voicemails/default/" + target.messageType;
        var requests = apiRequests().map(function (entry) { return entry.request; });
        var deletion = requests.indexOf("DELETE " + folder + "/" + (target.identifier - 1));
        verify(deletion > 0, JSON.stringify(requests));
        compare(requests[deletion - 1], "GET " + folder);
        waitForIdle();
        tryVerify(function () { return !part("ptrFlickable").refreshing; }, 15000, "reloaded");

        var other = messages()[0];
        script({ "method": "DELETE", "path": "/services/*", "status": 500, "reason": "Internal Server Error" });
        var row = rowOf(other.uid);
        swipeLeft(row);
        tryVerify(function () { return window.errorDialog.visible; }, 15000, "error dialog");
        compare(window.errorDialog.text, "Erreur de suppression du message vocal");
        tryCompare(row.swipe, "position", 0, 5000, "slid back");
        verify(Veldo.voicemails.get(other.uid) !== undefined);
        window.errorDialog.close();
    }
    function swipeLeft(row) {
        var y = row.height / 3;
        mousePress(row, row.width - 10, y);
        for (var x = row.width - 10; x > 0; x -= 20)
            mouseMove(row, x, y, 5);
        mouseMove(row, -row.width / 2, y, 5);
        mouseRelease(row, -row.width / 2, y);
    }

    // Three ticks, their count in the title and the dialog, three deletions
    // one after the other in tick order; a failure on the second stops the
    // third, says so and returns to the list, which reloads.
    function test_bulk_data() {
        return [{ tag: "all succeed", failSecond: false }, { tag: "second refused", failSecond: true }];
    }
    function test_bulk(data) {
        openList();
        mouseClick(toolbarButton("editButton"));
        waitForPage("VoiceMessages Edit");
        waitForFrame();
        var view = part("listView");
        var picked = [3, 0, 5].map(function (i) { return view.model.at(i).uid; });
        var flickable = part("flickable");
        [3, 0, 5].forEach(function (i) {
            var box = part("selectionCheckBox", view.itemAtIndex(i));
            flickable.contentY = Math.max(0, Math.min(box.mapToItem(flickable.contentItem, 0, 0).y - 100,
                                                      flickable.contentHeight - flickable.height));
            waitForFrame();
            mouseClick(box);
        });
        compare(window.titleLabel.text, "3 message(s) sélectionné(s)");
        compare(page().selectedUids, picked);
        mouseClick(toolbarButton("deleteButton"));
        var dialog = part("deleteDialog");
        tryVerify(function () { return dialog.opened; });
        compare(dialog.text, "Etes-vous sûr de vouloir supprimer le(s) 3 message(s) sélectionné(s) ?");
        if (!data.failSecond)
            screenshot("bulk");

        script({ "method": "DELETE", "path": "/services/*", "delay": 300 });
        if (data.failSecond)
            script({ "method": "DELETE", "path": "/services/*", "status": 500, "reason": "Internal Server Error" });
        else
            script({ "method": "DELETE", "path": "/services/*", "delay": 300, "times": 2 });
        var records = picked.map(function (uid) { return Veldo.voicemails.get(uid); });
        clearRequests();
        var started = Date.now();
        dialog.accept();
        waitForPage("VoiceMessages");
        var elapsed = Date.now() - started;
        var deletions = requestsMatching(/^DELETE /).map(function (entry) { return entry.request; });
        var expectedCount = data.failSecond ? 2 : 3;
        compare(deletions.length, expectedCount);
        for (var i = 0; i < expectedCount; i++)
            verify(deletions[i].indexOf("DELETE /services/" + records[i].csi + "/voicemails/default/") === 0,
                   deletions[i]);
        // Each deletion reads its folder after the previous deletion's reply.
        var kinds = apiRequests().filter(function (entry) {
            return /voicemails\/default\/(unread|read)_messages/.test(entry.request);
        }).map(function (entry) { return entry.request.split(" ")[0]; }).slice(0, 2 * expectedCount);
        compare(kinds.join(","), data.failSecond ? "GET,DELETE,GET,DELETE" : "GET,DELETE,GET,DELETE,GET,DELETE");
        verify(elapsed >= 300 * (expectedCount - (data.failSecond ? 1 : 0)), "waited for each reply: " + elapsed);
        if (data.failSecond) {
            tryVerify(function () { return window.errorDialog.visible; }, 15000, "error dialog");
            compare(window.errorDialog.text, "Erreur de suppression du message vocal");
            window.errorDialog.close();
        }
        tryVerify(function () { return folderReloaded(); }, 15000, "list reloaded");
        tryVerify(function () { return !part("ptrFlickable").refreshing; }, 15000);
        compare(Veldo.voicemails.get(picked[0]), undefined);
        compare(Veldo.voicemails.get(picked[1]) === undefined, !data.failSecond);
        compare(Veldo.voicemails.get(picked[2]) === undefined, !data.failSecond, "the third is untouched after a failure");
    }
}
