.pragma library

// A line's voicemail settings as the settings page reads and writes them.

var RECORDING = "recording";
var ANSWERING = "answering";

// Switches come as 1, "1" or true from the web service.
function isOn(value) {
    return value === 1 || value === "1" || value === true;
}

function modeOf(conf) {
    return isOn(conf.recording_enabled) ? RECORDING : ANSWERING;
}

function greetingKey(mode) {
    return mode === ANSWERING ? "answering_audio_file_id" : "recording_audio_file_id_unavailable";
}

// The greeting id of `mode` as text; "" when none (absent, null, 0, "").
function greetingIdOf(conf, mode) {
    var value = conf ? conf[greetingKey(mode)] : undefined;
    if (value === undefined || value === null || value === "" || value === 0 || value === "0")
        return "";
    return String(value);
}

// The body of a save, keys in the order the web service documents them.
// settings: {email, isEmail, instructions, selection, musicListType, musicId}.
function saveBody(settings) {
    var body = {
        "email": settings.isEmail === 1 ? settings.email : "",
        "instructions_enabled": settings.instructions ? 1 : 0,
        "recording_enabled": settings.selection
    };
    body[greetingKey(settings.musicListType)] = settings.musicId === undefined || settings.musicId === null
            ? "" : String(settings.musicId);
    return body;
}

// The other lines offered: every line whose formatted number is not this one's.
function otherLines(services, ownFormattedCsi) {
    var lines = [];
    services.forEach(function (service) {
        if (service.formattedCsi !== ownFormattedCsi)
            lines.push({
                           "serviceFormName": service.formattedCsi,
                           "serviceName": service.uid
                       });
    });
    return lines;
}
