import QtQuick 2.15
import com.veldo.jsonmodel 1.0
import "../singletons"

// Every voicemail message, the newest first.
Collection {
    objectName: "voicemailDelegateModel"
    model: Veldo.voicemails
    comparator: "timestamp"
    descendingSort: true
}
