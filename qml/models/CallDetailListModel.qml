import QtQuick 2.15
import com.veldo.jsonmodel 1.0
import "../js/recency.js" as Recency

// The call history. The role "recency" groups the rows into today's calls
// ("recent") and earlier ones ("old").
JsonListModel {
    id: callDetailsModel

    // Start of the current day, in seconds since the epoch.
    property var recentTime

    idAttribute: "uid"
    attachedProperties: ({
            "recency": function (item) {
                return Recency.recencyOf(callDetailsModel, item);
            }
        })
}
