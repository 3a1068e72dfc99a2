import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../shared"

// An account without lines: the dashboard says so and shows no queue card.
DashboardCase {
    id: testCase
    name: "EmptyAccount"

    function test_noService() {
        compare(Veldo.services.count, 0);
        var indicator = part("emptyItemIndicator");
        verify(indicator.visible);
        compare(indicator.text, "Pas de service");
        verify(!part("acdCard").visible);
        compare(part("serviceListView").count, 0);
        screenshot("empty_account");
    }
}
