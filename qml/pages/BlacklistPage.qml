import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../components"
import "../styled_components"
import "../singletons"
import "../js/blacklist_list.js" as BlacklistList

// A line's blacklist: the numbers whose calls it blocks, whether anonymous
// calls are blocked too, and copies of the list to the account's other lines.
// The list lives with the operator: it is read each time the page shows, and
// every change sends the whole list back.
Page {
    id: page

    property string name: "Blacklist"
    property string toolbarTitle: qsTr("Liste noire")
    property int toolbarMode: Veldo.toolbarMode.BACK
    property string serviceUid: ""
    property string serviceNumber: ""
    property var service
    property bool lineFound: false
    // Set by a read that gave the list: a write from a list never read would
    // replace the operator's list with whatever the page happens to show.
    property bool listRead: false
    readonly property bool writable: lineFound && listRead
    // The anonymous-calls switch, which the card draws.
    readonly property alias onOff: blacklistCard.onOff

    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged")
            refreshPage();
    }
    function getLocalModel() {
        var numbers = [];
        for (var i = 0; i < blackedlistModel.count; i++)
            numbers.push(blackedlistModel.get(i).number);
        return numbers;
    }
    function refreshModel() {
        lineFound = serviceUid !== "" && servicePane.updatePane(serviceUid);
        service = lineFound ? Veldo.services.get(serviceUid) : undefined;
        serviceNumber = lineFound ? service.uid : "";
    }
    function refreshPage() {
        if (parent && parent.floatingActionButton)
            parent.floatingActionButton.visible = false;
        refreshModel();
        if (!lineFound)
            return;
        Veldo.mainWindow.showBusyDialog();
        Veldo.getServices(function (err, res) {
            if (err)
                console.debug("BlacklistPage/services loading NOK: " + err);
            else
                refreshModel();
            if (!lineFound)
                return;
            getBlackedList(serviceNumber, fillModel);
            getOtherServices(service.formattedCsi);
        }, page, Veldo.refreshModeEnum.WEBSERVICE);
    }
    function getBlackedList(serviceNumber, callback) {
        Veldo.manager.getServiceBlacklistedNumbersPromise(serviceNumber).then(function (result) {
            var numbers = BlacklistList.numbersOfReply(result);
            if (numbers !== null) {
                listRead = true;
                callback(numbers.map(function (number) {
                    return { "number": number };
                }), true);
            } else {
                // The rows may lack what the operator now holds (a number just added).
                listRead = false;
                console.debug("Blacklist reply without its list");
            }
            Veldo.mainWindow.hideBusyDialog();
        }, function (err) {
            console.debug("get blacklist nok :" + (err ? err.message : err));
            listRead = false;
            Veldo.mainWindow.hideBusyDialog();
            Veldo.mainWindow.trackException("Blacklist retrieval failed", false);
            Veldo.mainWindow.showError({
                                           "text": qsTr("Erreur de récupération de la liste noire")
                                       });
        });
    }
    function fillModel(result, refresh) {
        if (refresh)
            blackedlistModel.clear();
        var numbers = result.map(function (entry) {
            return entry.number;
        });
        BlacklistList.rowsOf(numbers).forEach(function (number) {
            blackedlistModel.append({ "number": number });
        });
        onOff.checked = BlacklistList.blocksAnonymous(numbers);
    }
    function send(serviceNumber, list) {
        Veldo.mainWindow.showBusyDialog();
        return Veldo.manager.setServiceBlacklistedNumbersPromise(serviceNumber, {
                                                                     "numbers": list
                                                                 });
    }
    function addNumber(number) {
        if (!writable || BlacklistList.isBlank(number))
            return;
        var list = BlacklistList.withAdded(getLocalModel(), number, onOff.checked);
        blackNumberDialog.close();
        send(serviceNumber, list).then(function () {
            getBlackedList(serviceNumber, fillModel);
        }, function (err) {
            console.debug("set blacklist number nok :" + (err ? err.message : err));
            Veldo.mainWindow.hideBusyDialog();
            Veldo.mainWindow.trackException("Blacklist failed", false);
            Veldo.mainWindow.showError({
                                           "text": qsTr("Erreur d'ajout dans la liste noire")
                                       });
        });
    }
    function deleteAt(index) {
        if (!writable)
            return;
        var number = blackedlistModel.get(index).number;
        send(serviceNumber, BlacklistList.withoutFirst(getLocalModel(), number, onOff.checked)).then(function () {
            blackedlistModel.remove(index, 1);
            Veldo.mainWindow.hideBusyDialog();
        }, function (err) {
            Veldo.mainWindow.hideBusyDialog();
            Veldo.mainWindow.trackException("Blacklist delete failed", false);
            Veldo.mainWindow.showError({
                                           "text": qsTr("Erreur de suppression de %1").arg(number)
                                       });
        });
    }
    // After a user's click: the switch already shows the new state.
    function writeAnonymous() {
        var blocked = onOff.checked;
        if (!writable) {
            onOff.checked = !blocked;
            return;
        }
        send(serviceNumber, BlacklistList.outgoing(getLocalModel(), blocked)).then(function () {
            Veldo.mainWindow.hideBusyDialog();
        }, function (err) {
            console.debug("set blacklist number anonymos nok :" + (err ? err.message : err));
            Veldo.mainWindow.trackException("Blacklist failed", false);
            Veldo.mainWindow.showError({
                                           "text": qsTr("Erreur d'activation de blocage des appels anonyme")
                                       });
            onOff.checked = !blocked;
            Veldo.mainWindow.hideBusyDialog();
        });
    }
    function duplicateBlackedList(serviceNumber) {
        if (!writable)
            return;
        send(serviceNumber, BlacklistList.outgoing(getLocalModel(), onOff.checked)).then(function () {
            Veldo.mainWindow.hideBusyDialog();
        }, function (err) {
            Veldo.mainWindow.trackException("Blacklist duplication failed", false);
            Veldo.mainWindow.showError({
                                           "text": qsTr("Erreur de duplication de la liste noir")
                                       });
            Veldo.mainWindow.hideBusyDialog();
        });
    }
    function getOtherServices(formattedCsi) {
        otherServicesModel.clear();
        BlacklistList.otherLines(Veldo.services, formattedCsi).forEach(function (line) {
            otherServicesModel.append(line);
        });
    }

    objectName: "page"
    padding: 0

    Component.onDestruction: Veldo.notifyContextDestruction(page)

    ListModel {
        id: blackedlistModel
    }
    ListModel {
        id: otherServicesModel
    }
    Flickable {
        id: flickable
        objectName: "flickable"
        anchors.fill: parent
        contentHeight: colLayout.height
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: colLayout
            objectName: "colLayout"
            spacing: Veldo.theme.genericMargin
            anchors.left: parent.left
            anchors.right: parent.right

            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true

                ServicePane {
                    id: servicePane
                    objectName: "servicePane"
                    Layout.fillWidth: true
                }
                BlacklistCard {
                    id: blacklistCard
                    objectName: "blacklistCard"
                    model: blackedlistModel
                    writable: page.writable
                    Layout.fillWidth: true

                    onAddClicked: blackNumberDialog.addNumber()
                    onDeleteClicked: page.deleteAt(index)
                    onAnonymousClicked: page.writeAnonymous()
                }
            }
            OtherServicesCard {
                id: otherServices
                objectName: "otherServices"
                model: otherServicesModel
                writable: page.writable
                Layout.fillWidth: true

                onCopyRequested: {
                    if (page.serviceUid !== "")
                        page.duplicateBlackedList(serviceName);
                }
            }
        }
    }
    BlackedNumberDialog {
        id: blackNumberDialog
        objectName: "blackNumberDialog"
        onFinished: page.addNumber(number)
    }
}
