pragma Singleton
import QtQuick 2.15
import QtQuick.Controls 2.15
import "../models"
import "../js/manager.js" as Manager
import "../js/storage.js" as Storage
import "../js/promise.js" as Promise
import "../js/promise_proxy.js" as PromiseProxy

// The application state shared by every page: the list models, the REST
// client, the CTI manager, the in-memory cache and the user's actions.
QtObject {
    id: veldo

    property ContactListModel contacts: ContactListModel {}
    property BranchListModel branches: BranchListModel {}
    property ServiceListModel services: ServiceListModel {}
    property CallDetailListModel callDetails: CallDetailListModel {}
    property var theme: themeManager.theme
    property var toolbarMode: ({
            "NORMAL": 0,
            "BACK": 1,
            "SEARCH": 2,
            "DIALER": 3,
            "DELETE": 4,
            "LOGIN": 5
        })
    property var refreshModeEnum: ({
            "CACHE": 0,
            "WEBSERVICE": 1,
            "MIXED": 2
        })
    property var promiseProxyManager: new PromiseProxy.PromiseProxyManager()
    property var cache: ({})
    property var manager: new Manager.Manager(httpTransport, endpoints)
    property ApplicationWindow mainWindow: null
    property VoicemailListModel voicemails: VoicemailListModel {}
    property var timerStart: ({})
    property var ctiManager: null
    property CallListModel calls: CallListModel {}
    property string numberToCall: ""
    property bool audioToSpeaker: false
    property var share: ({})

    function init() {
        console.log("Veldo.init");
    }
}
