pragma Singleton
import QtQuick 2.15
import QtQuick.Controls 2.15
import "../models"
import "../js/cti_manager.js" as CtiManager
import "../js/manager.js" as Manager
import "../js/storage.js" as Storage
import "../js/promise.js" as Promise
import "../js/promise_proxy.js" as PromiseProxy
import "../js/refresh_mode.js" as RefreshMode
import "../js/wiring.js" as Wiring
import "../js/formatting.js" as Formatting
import "../js/links.js" as Links
import "../js/contacts.js" as Contacts
import "../js/account_fetch.js" as AccountFetch
import "../js/session.js" as Session
import "../js/directory_sync.js" as DirectorySync
import "../js/preferences.js" as Preferences
import "../js/cti_lines.js" as CtiLines
import "../js/fake_contacts.js" as FakeContacts
import "../js/call_history.js" as CallHistory
import "../js/voicemail_messages.js" as VoicemailMessages
import "../js/line_metrics.js" as LineMetrics
import "../js/user_actions.js" as UserActions
import "../js/call_reports.js" as CallReports
import "../js/number_blocking.js" as NumberBlocking
import "../js/service_records.js" as ServiceRecords
import "../js/services_fetch.js" as ServicesFetch
import "../js/service_info.js" as ServiceInfo
import "../js/time_rules.js" as TimeRules
import "../js/live_calls.js" as LiveCalls
import "../js/default_caller.js" as DefaultCaller
import "../js/notification_settings.js" as NotificationSettings

// The application state shared by every page: the list models, the REST
// client, the CTI manager, the in-memory cache and the user's actions. Each
// concern's logic lives in its own script module; the functions here only
// hand them the state they work on.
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
    property var refreshModeEnum: RefreshMode.refreshModeEnum
    property var promiseProxyManager: new PromiseProxy.PromiseProxyManager()
    property var cache: ({})
    property var manager: new Manager.Manager(httpTransport, endpoints)
    property ApplicationWindow mainWindow: null
    property VoicemailListModel voicemails: VoicemailListModel {}
    property var timerStart: ({})
    property var ctiManager: new CtiManager.CtiManager()
    property CallListModel calls: CallListModel {}
    property string numberToCall: ""
    property bool audioToSpeaker: false
    property var share: ({})

    function init() {
        Wiring.init(veldo, nativeTools);
    }

    // Formatting
    function changeColorAlpha(color, alpha) {
        return Formatting.changeColorAlpha(color, alpha);
    }
    function smartDarker(color, coeff) {
        return Formatting.smartDarker(color, coeff);
    }
    function prefixString(string, length, prefix) {
        return Formatting.prefixString(string, length, prefix);
    }
    function tsToDatetime(timestamp, displayTodayDate) {
        return Formatting.tsToDatetime(timestamp, displayTodayDate);
    }
    function tsToHumanReadableDatetime(timestamp, displayTodayDate) {
        return Formatting.tsToHumanReadableDatetime(timestamp, displayTodayDate);
    }
    function getMetricDateFormat(period) {
        return Formatting.getMetricDateFormat(period);
    }
    function dateToMetricDate(date, period) {
        return Formatting.dateToMetricDate(date, period);
    }
    function metricDateToDate(dateStr, period) {
        return Formatting.metricDateToDate(dateStr, period);
    }
    function tsToTime(timestamp) {
        return Formatting.tsToTime(timestamp);
    }
    function isTsToday(timestamp) {
        return Formatting.isTsToday(timestamp);
    }
    function formatDuration(seconds) {
        return Formatting.formatDuration(seconds);
    }
    function formatCompactDuration(seconds) {
        return Formatting.formatCompactDuration(seconds);
    }
    function formatBytes(bytes, base) {
        return Formatting.formatBytes(bytes, base);
    }
    function floorTimestamp(ts) {
        return Formatting.floorTimestamp(ts);
    }
    function intNumberToNat(number, spaces) {
        return Formatting.intNumberToNat(number, spaces);
    }
    function natNumberToInt(number) {
        return Formatting.natNumberToInt(number);
    }

    // Links and language
    function getHelpUrl() {
        return Links.getHelpUrl(endpoints, theme);
    }
    function getLostPasswordUrl() {
        return Links.getLostPasswordUrl(endpoints, theme);
    }
    function getUpdateInfoUrl() {
        return Links.getUpdateInfoUrl(endpoints, manager.debugUrl);
    }
    function initLanguage() {
        Links.initLanguage(languageManager);
    }
    function getLanguage() {
        return Links.getLanguage();
    }
    function setLanguage(language) {
        Links.setLanguage(languageManager, language);
    }

    // Contacts and branches
    function buildContact(contact) {
        return Contacts.buildContact(manager, contact);
    }
    function buildBranch(branch) {
        return Contacts.buildBranch(manager, branch);
    }
    function updateContact(contact) {
        Contacts.updateContact(veldo, contact);
    }
    function deleteContact(uid) {
        Contacts.deleteContact(veldo, uid);
    }
    function updateBranch(branch) {
        Contacts.updateBranch(veldo, branch);
    }
    function deleteBranch(uid) {
        Contacts.deleteBranch(veldo, uid);
    }
    function getBranchName(branch) {
        return Contacts.getBranchName(veldo, branch);
    }
    function getLocalContactsResult(contactsJson) {
        Contacts.getLocalContactsResult(veldo, contactsJson);
    }
    function addFakeContacts(numContacts) {
        FakeContacts.addFakeContacts(veldo, numContacts);
    }

    // Cached fetches and the session
    function getMe(callback, context) {
        AccountFetch.getMe(veldo, callback, context);
    }
    function getCustomer(callback, context) {
        AccountFetch.getCustomer(veldo, callback, context);
    }
    function getContacts(callback, context, refreshMode) {
        DirectorySync.getContacts(veldo, nativeTools, callback, context, refreshMode);
    }
    function notifyContextDestruction(context) {
        promiseProxyManager.notifyContextDestruction(context);
    }
    function invalidateCache() {
        Session.invalidateCache(veldo);
    }
    function logout() {
        return Session.logout(veldo, removeNotificationTokens);
    }

    // Call history, voicemail messages and line metrics
    function getCallDetails(callback, context) {
        CallHistory.getCallDetails(veldo, nativeTools, callback, context);
    }
    function getServiceVoicemailMessagesPromise(csi, voicemail, messageType, getContents) {
        return VoicemailMessages.getServiceVoicemailMessagesPromise(veldo, csi, voicemail, messageType, getContents);
    }
    function getVoicemails(callback, context, refreshMode) {
        VoicemailMessages.getVoicemails(veldo, nativeTools, callback, context, refreshMode);
    }
    function getVoicemailUnreadMessages(callback, context, refreshMode) {
        VoicemailMessages.getVoicemailUnreadMessages(veldo, callback, context);
    }
    function generateDeleteVoicemailMessagePromise(uid) {
        return VoicemailMessages.generateDeleteVoicemailMessagePromise(veldo, uid);
    }
    function deleteVoicemailMessage(uid) {
        VoicemailMessages.deleteVoicemailMessage(veldo, uid);
    }
    function updateNumUnreadVoicemailMessages(numMessages) {
        VoicemailMessages.updateNumUnreadVoicemailMessages(veldo, numMessages);
    }
    function getServiceMetrics(csi, params, callback, context, refreshMode) {
        LineMetrics.getServiceMetrics(veldo, nativeTools, csi, params, callback, context, refreshMode);
    }

    // The user's actions, call reports and number blocking
    function sendAction(action, value) {
        return UserActions.sendAction(veldo, nativeTools, action, value);
    }
    function callNumber(number, contactUid) {
        UserActions.callNumber(veldo, number, contactUid);
    }
    function callNumber2(number, recordTo, maxAttempt) {
        return UserActions.callNumber2(veldo, nativeTools, number, recordTo, maxAttempt);
    }
    function sendSms(number) {
        UserActions.sendSms(veldo, number);
    }
    function sendSms2(number, smsContent) {
        return UserActions.sendSms2(veldo, number, smsContent);
    }
    function sendAudioToSpeaker(val) {
        UserActions.sendAudioToSpeaker(veldo, nativeTools, val);
    }
    function shareFile(data, mimeType, filename) {
        UserActions.shareFile(veldo, nativeTools, data, mimeType, filename);
    }
    function sendCallReports(uids, category) {
        return CallReports.sendCallReports(veldo, uids, category);
    }
    function blockNumber(serviceNumber, blacklistedNumber) {
        return NumberBlocking.blockNumber(veldo, serviceNumber, blacklistedNumber);
    }
    function unblockNumber(serviceNumber, blacklistedNumber) {
        return NumberBlocking.unblockNumber(veldo, serviceNumber, blacklistedNumber);
    }

    // Favourites, auto-answer and the CTI lines
    function getFavoriteUids() {
        return Preferences.getFavoriteUids();
    }
    function addToFavoriteUids(uid) {
        Preferences.addToFavoriteUids(uid);
    }
    function removeFromFavoriteUids(uid) {
        Preferences.removeFromFavoriteUids(uid);
    }
    function isInFavoriteUids(uid) {
        return Preferences.isInFavoriteUids(uid);
    }
    function isAutoAnswerEnabled() {
        return Preferences.isAutoAnswerEnabled();
    }
    function setAutoAnswerEnabled(val) {
        Preferences.setAutoAnswerEnabled(ctiManager, val);
    }
    function getServiceUids() {
        return CtiLines.getServiceUids(services);
    }
    function getCentrexServiceUids() {
        return CtiLines.getCentrexServiceUids(services);
    }
    function getOtherCentrexServiceUids(cli) {
        return CtiLines.getOtherCentrexServiceUids(services, cli);
    }
    function updateNeededWebsockets() {
        return CtiLines.updateNeededWebsockets(services, ctiManager);
    }

    // Lines and their descriptions
    function getAccountPromise(account) {
        return ServiceRecords.getAccountPromise(manager, account);
    }
    function getServices(callback, context, refreshMode) {
        ServicesFetch.getServices(veldo, nativeTools, callback, context, refreshMode);
    }
    function getService(serviceNumber) {
        return ServicesFetch.getService(veldo, serviceNumber);
    }
    function getServiceInfo(service) {
        return ServiceInfo.getServiceInfo(services, theme, service);
    }
    function getProfileInfo(profile) {
        return ServiceInfo.getProfileInfo(profile);
    }
    function getServiceTimeRuleInfo(serviceUid, timeRuleIdentifier) {
        return TimeRules.getServiceTimeRuleInfo(services, serviceUid, timeRuleIdentifier);
    }

    // Live calls
    function buildCall(call) {
        return LiveCalls.buildCall(manager, contacts, call);
    }
    function updateCall(call) {
        LiveCalls.updateCall(veldo, nativeTools, call);
    }
    function updateCtiStatus(cli, o) {
        LiveCalls.updateCtiStatus(calls, cli, o);
    }
    function ignoreCall(callref) {
        LiveCalls.ignoreCall(calls, callref);
    }

    // Default caller and sender
    function guessMainService() {
        return DefaultCaller.guessMainService(veldo);
    }
    function getDefaultCaller() {
        return DefaultCaller.getDefaultCaller(veldo);
    }
    function getDefaultSender() {
        return DefaultCaller.getDefaultSender(veldo);
    }
    function changeDefaultCaller(caller) {
        DefaultCaller.changeDefaultCaller(caller);
    }
    function changeDefaultSender(sender) {
        DefaultCaller.changeDefaultSender(sender);
    }

    // Notification settings and push tokens
    function isIncomingNotificationEnabled(uid) {
        return NotificationSettings.isIncomingNotificationEnabled(uid);
    }
    function setIncomingNotificationEnabled(uid, val) {
        NotificationSettings.setIncomingNotificationEnabled(uid, val);
    }
    function isVoicemailNotificationEnabled(uid) {
        return NotificationSettings.isVoicemailNotificationEnabled(uid);
    }
    function setVoicemailNotificationEnabled(uid, val) {
        NotificationSettings.setVoicemailNotificationEnabled(uid, val);
    }
    function setDefaultNotificationSettingsIfNeeded() {
        NotificationSettings.setDefaultNotificationSettingsIfNeeded(veldo, nativeTools);
    }
    function removeNotificationTokens() {
        return NotificationSettings.removeNotificationTokens(veldo, nativeTools);
    }
}
