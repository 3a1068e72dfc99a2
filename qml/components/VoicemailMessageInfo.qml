import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// Who left a voicemail message, when, for how long, on which line, and
// whether it is still unread. It reads the message's roles (caller, callerId,
// timestamp, duration, read, csi) from the list delegate it is created in.
RowLayout {
    id: detailsLayout

    function getAvatar() {
        var image = "qrc:/images/person.png";
        var uid = Veldo.contacts.findContactByCli(caller);
        if (uid !== false) {
            var contact = Veldo.contacts.get(uid);
            if (contact && contact.avatar)
                image = contact.avatar;
        }
        return image;
    }
    function getName() {
        var name = callerId !== undefined && callerId !== null ? callerId : "";
        var uid = Veldo.contacts.findContactByCli(caller);
        if (uid !== false) {
            var contact = Veldo.contacts.get(uid);
            if (contact)
                return contact.fullName;
        }
        return name;
    }
    // The line's icon and colour are set once: a message does not change line.
    function showLine() {
        var service = Veldo.services.get(csi);
        if (service === undefined || service === null) {
            console.warn("Should not happen: cannot find service for " + csi);
            return;
        }
        var info = Veldo.getServiceInfo(service);
        phoneIcon.source = info.image;
        phoneIconRectangle.color = info.color;
    }

    objectName: "detailsLayout"
    spacing: 16
    anchors.rightMargin: 10

    Component.onCompleted: showLine()

    RoundedImage {
        id: avatarImage
        objectName: "avatarImage"
        image.source: detailsLayout.getAvatar()
        Layout.preferredWidth: 42
        Layout.preferredHeight: 42
    }
    ColumnLayout {
        id: textColumn
        objectName: "textColumn"
        spacing: 0
        Layout.fillWidth: true

        StyledLabel {
            id: nameLabel
            objectName: "nameLabel"
            // The caller identification comes from outside: never markup.
            textFormat: Text.PlainText
            text: detailsLayout.getName()
            font.weight: Font.Medium
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        StyledLabel {
            id: dateLabel
            objectName: "dateLabel"
            text: Veldo.tsToDatetime(timestamp)
            font.weight: Font.Light
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        StyledLabel {
            id: durationLabel
            objectName: "durationLabel"
            text: Veldo.formatDuration(duration)
            font.weight: Font.Light
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
    Rectangle {
        id: phoneIconRectangle
        objectName: "phoneIconRectangle"
        radius: width / 2
        Layout.preferredWidth: 20
        Layout.preferredHeight: 20

        ColoredImage {
            id: phoneIcon
            objectName: "phoneIcon"
            anchors.fill: parent
            anchors.margins: 4
            fillMode: Image.PreserveAspectFit
            color: "#ffffff"
        }
    }
    Rectangle {
        id: readStatusRectangle
        objectName: "readStatusRectangle"
        radius: width / 2
        color: read === 0 ? Veldo.theme.voicemailReadIconBackgroundColor : "transparent"
        Layout.preferredWidth: 10
        Layout.preferredHeight: 10
    }
}
