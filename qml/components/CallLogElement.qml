import QtQuick 2.15
import "../singletons"
import "../js/call_log.js" as CallLog

// The base of a call-history row: no drawing of its own, only what the row's
// record (read through the delegate's roles) gives to show.
Item {
    id: callLogElement

    readonly property var contactTypeEnum: ({
            "LOCAL": 0,
            "REMOTE": 1
        })

    // The roles the functions read, as one record.
    function rowRecord() {
        return {
            "direction": direction,
            "quantity": quantity,
            "caller": caller,
            "callee": callee,
            "callerPresentation": callerPresentation,
            "callerRaw": callerRaw,
            "calleeRaw": calleeRaw,
            "callerPresentationRaw": callerPresentationRaw,
            "calleePrefix": calleePrefix
        };
    }
    function getIconFromModel() {
        return CallLog.iconOf(rowRecord());
    }
    function getCallTypeTextFromModel() {
        switch (CallLog.callKind(rowRecord())) {
        case CallLog.RECEIVED:
            return qsTr("Appel entrant");
        case CallLog.MISSED:
            return qsTr("Appel manqué");
        default:
            return qsTr("Appel sortant");
        }
    }
    function getColorFromModel() {
        return CallLog.colorOf(rowRecord(), Veldo.theme);
    }
    function getRawCsi() {
        return CallLog.localRawNumber(rowRecord());
    }
    function getCsi() {
        return CallLog.localNumber(rowRecord());
    }
    function getRemoteRawCsi() {
        return CallLog.remoteRawNumber(rowRecord());
    }
    function getRemoteCsi() {
        return CallLog.remoteNumber(rowRecord());
    }
    function getContactText(contactType) {
        return contactType === contactTypeEnum.LOCAL ? getCsi() : getRemoteCsi();
    }
    function getRemoteContactImage() {
        return CallLog.remoteContactImage(Veldo.contacts, rowRecord());
    }
    function getRemoteContactText() {
        var record = rowRecord();
        var text = CallLog.remotePartyText(Veldo.contacts, record, qsTr("Numéro masqué"));
        if (CallLog.hasCalleeSuffix(record))
            text += " (" + getCaleePrefixText() + ")";
        return text;
    }
    function getCaleePrefixText() {
        switch (CallLog.calleePrefixKind(calleePrefix)) {
        case "forward":
            return qsTr("Renvoi");
        case "voicemail":
            return qsTr("Messagerie");
        default:
            return "";
        }
    }
    function getDurationText() {
        return CallLog.durationText(quantity, Veldo.formatDuration);
    }
    // The line's icon and colour on the badge; a record of no line of the
    // account leaves the badge blank.
    function paintLineBadge(badge, icon) {
        var service = Veldo.services.get(getRawCsi());
        if (service === undefined || service === null) {
            console.warn("Should not happen: cannot find service for " + getRawCsi());
            return;
        }
        var info = Veldo.getServiceInfo(service);
        icon.source = info.image;
        badge.color = info.color;
    }

    objectName: "callLogElement"
    width: parent ? parent.width : 0
}
