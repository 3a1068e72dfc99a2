import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../../directory_account/shared"

// With the network down (VELDO_ONLINE=0), fetches of contacts and lines answer
// from what the cache holds, in every refresh mode, and send nothing.
StateLiveCase {
    id: testCase
    name: "OfflineCache"

    function getServices(mode) {
        var box = outcome();
        Veldo.getServices(box.callback, testCase, mode);
        waitFor(box, "getServices");
        compare(box.err, null);
    }

    function test_fetchesAnswerFromTheCache_data() {
        return [
            { tag: "WEBSERVICE", mode: Veldo.refreshModeEnum.WEBSERVICE },
            { tag: "MIXED", mode: Veldo.refreshModeEnum.MIXED }
        ];
    }
    function test_fetchesAnswerFromTheCache(data) {
        compare(nativeTools.isInternetAvailable(), false, "the network must be down for this test");
        // Nothing held at all: even offline, the first fetch asks.
        syncDirectory(data.mode);
        getServices(data.mode);
        var lines = Veldo.services.count;
        verify(lines > 0);
        compare(Veldo.contacts.count, account.contacts);

        [Veldo.contacts, Veldo.branches, Veldo.services].forEach(function (model) {
            model.clear();
        });
        clearRequests();
        syncDirectory(data.mode);
        getServices(data.mode);
        compare(apiRequests(), []);
        compare(Veldo.contacts.count, account.contacts);
        compare(Veldo.services.count, lines);
    }
}
