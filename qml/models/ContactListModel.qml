import QtQuick 2.15
import com.veldo.jsonmodel 1.0
import "../js/list_lookup.js" as ListLookup
import "../js/contact_view.js" as ContactView

// Every contact: operator directory, personal directory and device address
// book. The calling-number look-up remembers its answers until the rows change.
JsonListModel {
    id: contactListModel

    property var cliCache: ({})

    function findContactByCli(cli) {
        return ListLookup.findContactByCli(contactListModel, cli);
    }

    function clearCache() {
        cliCache = {};
    }

    idAttribute: "uid"
    preparedFields: ContactView.PREPARED_FIELDS
    attachedProperties: ({
            "index": function (item, index) {
                return index;
            }
        })

    onRowsInserted: clearCache()
    onRowsRemoved: clearCache()
    onModelReset: clearCache()
    onDataChanged: clearCache()
}
