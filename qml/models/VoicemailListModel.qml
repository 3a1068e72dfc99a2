import QtQuick 2.15
import com.veldo.jsonmodel 1.0

// Voicemail messages. Each row also offers its own row number as the role "index".
JsonListModel {
    idAttribute: "uid"
    attachedProperties: ({
            "index": function (item, index) {
                return index;
            }
        })
}
