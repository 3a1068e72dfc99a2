.pragma library

// The voicemail list's tool bar and the entries of a message's action bar.

function toolbarActions(messageCount) {
    var actions = ["SEARCH", "REFRESH"];
    if (messageCount !== 0)
        actions.push("EDIT");
    return actions;
}

function isMobile(platform) {
    return platform === "android" || platform === "ios";
}

// The action bar of a message, built once per row from the message's values
// at that moment. `texts` holds the translated labels: speaker, share, save,
// soundFiles, messageFile, call, sms, contact, saveFailed.
function actionEntries(platform, message, contactUid, texts) {
    var entries = [];
    if (isMobile(platform)) {
        entries.push({
                         "icon": "volume_up",
                         "fieldText": texts.speaker,
                         "value": {
                             "action": "TOGGLE_SPEAKER",
                             "checkable": true
                         }
                     });
        entries.push({
                         "icon": "share",
                         "fieldText": texts.share,
                         "value": {
                             "action": "SHARE",
                             "fileContents": message.wavContents,
                             "contentType": "audio/x-wav",
                             "filename": texts.messageFile
                         }
                     });
    } else {
        entries.push({
                         "icon": "save",
                         "fieldText": texts.save,
                         "failureText": texts.saveFailed,
                         "value": {
                             "action": "SAVE",
                             "fileContents": message.wavContents,
                             "filename": texts.messageFile,
                             "fileType": texts.soundFiles
                         }
                     });
    }
    entries.push({
                     "icon": "call",
                     "fieldText": texts.call,
                     "value": {
                         "action": "CALL",
                         "contactUid": contactUid,
                         "number": message.caller,
                         "type": "PHONE_NUMBER"
                     }
                 });
    entries.push({
                     "icon": "textsms",
                     "fieldText": texts.sms,
                     "value": {
                         "action": "SEND_SMS",
                         "number": message.caller,
                         "type": "PHONE_NUMBER"
                     }
                 });
    entries.push({
                     "icon": "contacts",
                     "fieldText": texts.contact,
                     "value": {
                         "action": "SEE_CONTACT",
                         "contactUid": contactUid,
                         "number": message.caller,
                         "replaceStackView": false,
                         "type": "CONTACT"
                     }
                 });
    return entries;
}
