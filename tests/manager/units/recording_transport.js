.pragma library

// Stands in for the native transport: records every exchange the REST client
// starts and lets the test answer them, in any order, when it chooses.
function RecordingTransport() {
    this.sent = [];
}

RecordingTransport.prototype.send = function (method, url, headers, body, timeout, callback) {
    this.sent.push({
        "method": method,
        "url": url,
        "headers": headers,
        "body": body,
        "timeout": timeout,
        "callback": callback,
        "answered": false
    });
};

// Answers exchange `index` with a reply of the transport's shape; missing
// fields take the values of an empty 200.
RecordingTransport.prototype.answer = function (index, reply) {
    var exchange = this.sent[index];
    if (exchange.answered)
        throw new Error("exchange " + index + " answered twice");
    exchange.answered = true;
    exchange.callback({
        "status": reply.status !== undefined ? reply.status : 200,
        "statusText": reply.statusText !== undefined ? reply.statusText : "",
        "headers": reply.headers || {},
        "body": reply.body !== undefined ? reply.body : "",
        "timedOut": !!reply.timedOut,
        "error": ""
    });
};

RecordingTransport.prototype.answerJson = function (index, value) {
    this.answer(index, {
        "status": 200,
        "statusText": "OK",
        "body": JSON.stringify(value)
    });
};

// Form body as name -> decoded value.
function parseForm(text) {
    var result = {};
    if (!text)
        return result;
    text.split("&").forEach(function (pair) {
        var at = pair.indexOf("=");
        result[pair.substring(0, at)] = decodeURIComponent(pair.substring(at + 1));
    });
    return result;
}

var endpoints = {
    "apiRoot": "https://api.test.example/manager/1.0",
    "devApiRoot": "http://dev.test.example/~devel/webservices/rest/manager/1.0",
    "oauthUrl": "https://api.test.example/oauth2"
};
