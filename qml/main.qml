import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import analytics 0.1
import "singletons"
import "components"
import "models"
import "js/startup_sequence.js" as StartupSequence
import "js/version_check.js" as VersionCheck
import "js/stack_page.js" as StackPage
import "js/window_feedback.js" as Feedback
import "js/call_headband.js" as CallHeadband
import "js/storage.js" as Storage

// The application's one window: the page stack with its tool bar, drawer and
// tab bar, the feedback every page uses (busy and error dialogs, passing
// messages, the error strip), the call headband and incoming-call popup, the
// click-to-call and SMS dialogs, and the start-up of the signed-in application.
ApplicationWindow {
    id: mainWindow

    property var debugRenderComponent: null
    property var safeMargins: ({
                                   "left": 0,
                                   "top": 0,
                                   "right": 0,
                                   "bottom": 0
                               })
    property string pageBackgroundColor: Veldo.theme.appBackgroundColor
    property bool homePageDrawn: false
    // What every text's font binding reads: one property to follow.
    readonly property string customFontName: windowFonts.ready ? windowFonts.robotoRegular.name : ""
    // The last network state reported, for the offline strip's text.
    property bool isOnline: true
    property alias stackView: stackView
    property alias currentItem: stackView.currentItem
    property alias loader: loader
    property alias drawer: drawer
    property alias toolbar: windowHeader.toolbar
    property alias titleLabel: windowHeader.titleLabel
    property alias toolbarBackgroundColor: windowHeader.toolbarBackgroundColor
    property alias navBar: navBar
    property alias floatingActionButton: floatingActionButton
    property alias callDialog: callDialog
    property alias smsDialog: smsDialog
    property alias switchDialog: switchDialog
    property alias errorDialog: errorDialog
    property alias busyDialog: busyDialog
    property alias minorErrorToolTip: minorErrorToolTip
    property alias mainError: windowHeader.mainError
    property alias callNotification: windowHeader.callNotification
    property alias incomingUnansweredCallPopup: incomingUnansweredCallPopup
    property alias inProgressCallDelegateModel: inProgressCallDelegateModel
    property alias incomingUnansweredCallDelegateModel: incomingUnansweredCallDelegateModel
    property alias versionCheckerTimer: versionCheckerTimer
    property alias backgroundSyncTimer: backgroundSyncTimer
    property alias tracker: tracker

    // Start-up, version check and background synchronisation
    function init() {
        StartupSequence.run({
                                "window": mainWindow,
                                "veldo": Veldo,
                                "nativeTools": nativeTools,
                                "tracker": tracker,
                                "createDebugComponent": function () {
                                    return Qt.createComponent("components/RenderDebugElement.qml");
                                }
                            });
    }
    // The hourly timers exist once; every start-up restarts them.
    function startVersionCheckerTimer() {
        versionCheckerTimer.restart();
        checkVersion(true);
    }
    function startBackgroundSyncTimer() {
        backgroundSyncTimer.restart();
        backgroundSync();
    }
    function checkVersion(forceCheck) {
        return VersionCheck.checkVersion(mainWindow, Veldo, nativeTools, forceCheck, new Date().getTime());
    }
    function backgroundSync() {
        return VersionCheck.backgroundSync(mainWindow, Veldo);
    }

    // Feedback, tracking and badges
    function showBusyDialog(text) {
        busyDialog.text = Feedback.textOf(text);
        busyDialog.open();
    }
    function hideBusyDialog() {
        busyDialog.close();
    }
    function showError(params) {
        Feedback.showError(errorDialog, params, qsTr("Erreur"));
    }
    function showMinorError(text, errorStackingEnabled) {
        Feedback.showMinorError(minorErrorToolTip, text, errorStackingEnabled);
    }
    function showActionBarError(params) {
        Feedback.showActionBarError(mainError, params);
    }
    function hideActionBarError() {
        mainError.visible = false;
    }
    function updateConnectionStatus(onlineState) {
        isOnline = onlineState;
        Feedback.updateConnectionStatus(mainWindow, onlineState);
    }
    function trackException(description, fatal, custom) {
        tracker.sendException(description, fatal, custom);
    }
    function trackUiEvent(action, label, value, custom) {
        tracker.sendEvent("UI", action, label, value, custom);
    }
    function trackScreen(name, custom) {
        tracker.sendScreenView(name, custom);
    }
    function trackTiming(category, variable, time, label) {
        tracker.sendTiming(category, variable, time, label);
    }
    function copyToClipboard(data) {
        fakeClipboard.text = data;
        fakeClipboard.selectAll();
        fakeClipboard.copy();
        showMinorError(qsTr("Texte copié dans le presse-papier"));
    }
    function updateVoicemailBadge(value) {
        navBar.voicemailButton.badgeValue = Feedback.badgeValue(value);
    }
    function initBadges() {
        updateVoicemailBadge(Storage.getParam("voicemail_unread_messages", 0));
    }
    function resetBadges() {
        updateVoicemailBadge(0);
    }

    // Navigation, call headband and platform
    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged")
            hideBusyDialog();
        if (stackView.currentItem)
            stackView.currentItem.onCustomAction(actionName, params);
    }
    // The services tab is the current tab afterwards, also when it already was.
    function goToHomePage() {
        if (!navBar.serviceButton.checked)
            navBar.serviceButton.toggle();
        stackView.clear();
        stackView.replace("qrc:/pages/ServicesPage.qml");
    }
    function goBack() {
        if (stackView.depth > 1)
            stackView.pop();
    }
    function getPreviousStackViewItem() {
        return StackPage.previousItem(stackView);
    }
    function updateCallNotification() {
        callNotification.callNotificationLabel.text = CallHeadband.headbandText(Veldo, inProgressCallDelegateModel,
                                                                                 Math.floor(new Date().getTime() / 1000),
                                                                                 callNotification.fitName);
        // Later than the stack change that may have brought the page: the
        // stack must not be changed while it is being changed.
        if (inProgressCallDelegateModel.count === 0)
            Qt.callLater(closeIdleCallControl);
    }
    function closeIdleCallControl() {
        if (inProgressCallDelegateModel.count === 0 && currentItem && currentItem.name === "CallControl")
            stackView.pop();
    }
    function showCallControl() {
        CallHeadband.showCallControl(stackView, StackView.ForceLoad);
    }
    function switchCall(callref) {
        return CallHeadband.switchCall(Veldo, switchDialog, callref);
    }
    function updateSafeMargins() {
        var margins = nativeTools.getSafeAreaMargins();
        safeMargins = {
            "top": margins.top,
            "left": margins.left,
            "right": margins.right,
            "bottom": margins.bottom
        };
    }
    // Once per process, for support and the start-up benchmark: when the
    // user first saw the home page. Connected until then only, so that no
    // script runs for every later frame.
    function logFirstHomePageFrame() {
        // Frames swapped before the disconnect below may still be queued.
        if (homePageDrawn || !currentItem || currentItem.name !== "Home")
            return;
        frameSwapped.disconnect(logFirstHomePageFrame);
        homePageDrawn = true;
        console.info("Home page drawn");
    }
    function getCustomFontName() {
        return customFontName;
    }
    function isEveryFontReady() {
        return windowFonts.isEveryFontReady();
    }
    function isDesktopPlatform() {
        return ["windows", "linux", "osx"].indexOf(Qt.platform.os) !== -1;
    }
    function isMobilePlatform() {
        return Qt.platform.os === "ios" || Qt.platform.os === "android";
    }
    function getFloationActionButtonFullHeight() {
        return floatingActionButton.height + floatingActionButton.anchors.topMargin
                + floatingActionButton.anchors.bottomMargin;
    }
    function getItemRecursiveChildren(element) {
        return StackPage.visibleDescendants(element);
    }
    function setDebugRenderingEnabled(enabled) {
        if (!enabled || !debugRenderComponent)
            return;
        StackPage.outlineDrawnItems([stackView, windowHeader], debugRenderComponent);
    }
    function processStackChange() {
        StackPage.processStackChange(mainWindow, {
                                         "title": qsTranslate("VeldoVariableContext", Veldo.theme.toolbarDefaultTitle),
                                         "searchPlaceholder": qsTr("Rechercher un contact"),
                                         "toolbarBackgroundColor": Veldo.theme.toolbarBackgroundColor,
                                         "backgroundColor": Veldo.theme.appBackgroundColor
                                     }, Veldo.toolbarMode, Veldo.theme.floatingActionButtonColor, Qt.AlignRight);
    }

    objectName: "mainWindow"
    visible: true
    width: Veldo.theme.appWidth
    height: Veldo.theme.appHeight
    title: Qt.application.name
    color: Veldo.theme.appBackgroundColor
    Material.background: Veldo.theme.appBackgroundColor

    header: WindowHeader {
        id: windowHeader
        width: mainWindow.width
        window: mainWindow
        callsView: inProgressCallDelegateModel
        topSafeMargin: mainWindow.safeMargins.top
        coveringPage: loader.item ? loader : null
        onHeadbandClicked: showCallControl()
    }
    footer: NavigationTabBar {
        id: navBar
        objectName: "navBar"
        bottomPadding: mainWindow.safeMargins.bottom
    }

    onClosing: function (close) {
        if (Qt.platform.os === "android" && stackView.depth > 1) {
            close.accepted = false;
            stackView.pop();
        } else if (Qt.platform.os === "osx") {
            close.accepted = false;
            mainWindow.hide();
        }
    }
    onWidthChanged: {
        updateSafeMargins();
        floatingActionButton.updateAnchorAlignment();
    }
    onHeightChanged: updateSafeMargins()
    // Once per process, for support and the start-up benchmark: when the
    // user first saw the home page.
    Component.onCompleted: {
        frameSwapped.connect(logFirstHomePageFrame);
        console.debug("Win size: " + width + "x" + height);
        console.debug("Tablet? " + (nativeTools.isTabletDevice() ? "yes" : "no"));
        console.debug("Safe margins " + nativeTools.getSafeAreaMargins());
        init();
    }

    MainDrawer {
        id: drawer
        objectName: "drawer"
        width: Math.min(mainWindow.width * 0.75, Veldo.theme.drawerMaxWidth)
        height: mainWindow.height
        dragMargin: toolbar.drawerButton.visible ? Qt.styleHints.startDragDistance : 0
    }
    StackView {
        id: stackView

        property alias floatingActionButton: floatingActionButton

        objectName: "stackView"
        anchors.fill: parent
        Material.background: mainWindow.pageBackgroundColor
        transform: Translate {
            x: drawer.position * stackView.width * 0.33
        }
        onCurrentItemChanged: mainWindow.processStackChange()
    }
    FloatingActionButton {
        id: floatingActionButton
        objectName: "floatingActionButton"
        visible: false
        buttonColor: Veldo.theme.floatingActionButtonColor
        imageSource: "qrc:/images/dialpad.png"
        safeMargins: mainWindow.safeMargins
        onClicked: onCustomAction("floatingActionButton")
    }
    Loader {
        id: loader
        objectName: "loader"
        // The sign-in and blocking pages cover the whole window, header included:
        // the header lives beside the content item, not inside it.
        parent: mainWindow.contentItem.parent
        anchors.fill: parent
        z: 1
    }
    Item {
        id: minorErrorHolder
        objectName: "minorErrorHolder"
        height: 1
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top

        MinorErrorToolTip {
            id: minorErrorToolTip
        }
    }
    TextEdit {
        id: fakeClipboard
        objectName: "fakeClipboard"
        visible: false
    }

    CallDelegateModel {
        id: inProgressCallDelegateModel
        objectName: "inProgressCallDelegateModel"
        filter: filterByInProgressCallCallback
        onCountChanged: mainWindow.updateCallNotification()
    }
    CallDelegateModel {
        id: incomingUnansweredCallDelegateModel
        objectName: "incomingUnansweredCallDelegateModel"
        filter: filterByIncomingUnansweredCallCallback
    }
    IncomingCallPopup {
        id: incomingUnansweredCallPopup
        callsView: incomingUnansweredCallDelegateModel
        currentPage: stackView.currentItem
        headerHeight: windowHeader.height
        width: mainWindow.width
        height: mainWindow.height
    }
    BusyPopup {
        id: busyDialog
        availableAreaWidth: mainWindow.width
        availableAreaHeight: mainWindow.height - windowHeader.height - navBar.height
    }
    CallDialog {
        id: callDialog
    }
    SmsDialog {
        id: smsDialog
        servicesView: callDialog.servicesDelegateModel
    }
    SwitchDialog {
        id: switchDialog
    }
    ErrorDialog {
        id: errorDialog
    }

    WindowFonts {
        id: windowFonts
    }

    Shortcut {
        sequence: StandardKey.Find
        onActivated: onCustomAction("search")
    }
    Shortcut {
        sequence: StandardKey.Italic
        onActivated: {
            if (nativeTools.isDebuggingEnabled())
                setDebugRenderingEnabled(true);
        }
    }

    Connections {
        target: nativeTools
        function onOnlineStateChanged(onlineState) {
            console.debug("Online state changed: " + onlineState);
            updateConnectionStatus(onlineState);
        }
    }
    // The offline strip's text was written once, in the language of its time.
    Connections {
        target: languageManager
        function onLanguageChanged() {
            if (!mainWindow.isOnline)
                mainWindow.updateConnectionStatus(false);
        }
    }
    Connections {
        target: qApp
        function onApplicationStateChanged(state) {
            if (state === Qt.ApplicationActive)
                mainWindow.visible = true;
        }
        function onAboutToQuit() {
            tracker.endSession(true);
        }
    }
    Timer {
        id: versionCheckerTimer
        objectName: "versionCheckerTimer"
        interval: 3600000
        repeat: true
        onTriggered: checkVersion()
    }
    Timer {
        id: backgroundSyncTimer
        objectName: "backgroundSyncTimer"
        interval: 3600000
        repeat: true
        onTriggered: backgroundSync()
    }
    Tracker {
        id: tracker
        logLevel: Tracker.Debug
        sendInterval: 5000
        viewportSize: "%1x%2".arg(mainWindow.width).arg(mainWindow.height)
        language: Veldo.getLanguage().substring(0, 2)
        trackingID: "UA-84210375-3"
    }
}
