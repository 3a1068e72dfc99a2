import QtQuick 2.15
import QtTest 1.15
import "qrc:/js/manager.js" as ManagerJs
import "recording_transport.js" as Double

// The request core over a recording transport: what it asks the transport to
// send, and how it reads what comes back.
TestCase {
    id: testCase

    property var transport: null
    property var manager: null

    function init() {
        transport = new Double.RecordingTransport();
        manager = new ManagerJs.Manager(transport, Double.endpoints);
    }

    function test_request_data() {
        var ua = ["User-Agent", "OrbiqV2"];
        return [
            { tag: "GET with parameters", request: { url: "http://h/x", params: { a: 1, b: "x y" } },
              method: "GET", url: "http://h/x?a=1&b=x y", body: "", headers: [ua] },
            { tag: "GET onto an endpoint holding a query",
              request: { url: "http://h/audio_files?filters[type]=music_on_hold", params: { limit: 2 } },
              method: "GET", url: "http://h/audio_files?filters[type]=music_on_hold&limit=2", body: "", headers: [ua] },
            { tag: "GET without parameters", request: { url: "http://h/x", params: {} },
              method: "GET", url: "http://h/x", body: "", headers: [ua] },
            { tag: "POST JSON", request: { url: "http://h/x", method: "POST", params: { name: "é", n: 1 } },
              method: "POST", url: "http://h/x", body: "{\"name\":\"é\",\"n\":1}",
              headers: [ua, ["Content-type", "application/json"], ["Content-length", "19"]] },
            { tag: "PUT JSON", request: { url: "http://h/x", method: "PUT", params: { a: [1] } },
              method: "PUT", url: "http://h/x", body: "{\"a\":[1]}",
              headers: [ua, ["Content-type", "application/json"], ["Content-length", "9"]] },
            { tag: "POST without parameters is an empty form", request: { url: "http://h/x", method: "POST" },
              method: "POST", url: "http://h/x", body: "",
              headers: [ua, ["Content-type", "application/x-www-form-urlencoded"], ["Content-length", "0"]] },
            { tag: "POST form", request: { url: "http://h/x", method: "POST", json: false, params: { a: "1", b: 2 } },
              method: "POST", url: "http://h/x", body: "a=1&b=2",
              headers: [ua, ["Content-type", "application/x-www-form-urlencoded"], ["Content-length", "7"]] },
            { tag: "lower-case post is not a POST", request: { url: "http://h/x", method: "post", params: { a: 1 } },
              method: "post", url: "http://h/x", body: "a=1", headers: [ua] },
            { tag: "DELETE", request: { url: "http://h/x", method: "DELETE" },
              method: "DELETE", url: "http://h/x", body: "", headers: [ua] },
            { tag: "caller headers first, in their order",
              request: { url: "http://h/x", method: "POST", params: {}, headers: { "X-B": "2", "X-A": "1" } },
              method: "POST", url: "http://h/x", body: "{}",
              headers: [["X-B", "2"], ["X-A", "1"], ua, ["Content-type", "application/json"], ["Content-length", "2"]] }
        ];
    }

    function test_request(data) {
        manager.getGenericUrlPromise(data.request);
        compare(transport.sent.length, 1);
        var sent = transport.sent[0];
        compare(sent.method, data.method);
        compare(sent.url, data.url);
        compare(sent.body, data.body);
        compare(JSON.stringify(sent.headers), JSON.stringify(data.headers));
        compare(sent.timeout, 30000);
    }

    function test_defaultsAreWrittenIntoTheDescription() {
        var request = { url: "http://h/x", timeout: 1200 };
        manager.getGenericUrlPromise(request);
        compare(request.json, true);
        compare(request.jsonResponse, true);
        compare(request.errorObject, false);
        compare(transport.sent[0].timeout, 1200);

        var explicit = { url: "http://h/x", json: false, jsonResponse: false, errorObject: true };
        manager.getGenericUrlPromise(explicit);
        compare([explicit.json, explicit.jsonResponse, explicit.errorObject], [false, false, true]);
    }

    function test_completion_data() {
        return [
            { tag: "JSON", reply: { status: 200, body: "{\"a\":[1,2]}" }, value: { a: [1, 2] } },
            { tag: "JSON null is a result", reply: { status: 200, body: "null" }, value: null },
            { tag: "empty reply", reply: { status: 200, body: "" }, value: "" },
            { tag: "text asked for", jsonResponse: false, reply: { status: 200, body: "<html/>" }, value: "<html/>" },
            { tag: "not JSON", reply: { status: 200, body: "<html/>" },
              error: { code: 500, message: "JSON Parse error: <html/>" } },
            { tag: "204 is not a success", reply: { status: 204, statusText: "No Content" },
              error: { code: 204, message: "No Content" } },
            { tag: "201 is not a success", reply: { status: 201, statusText: "Created", body: "{}" },
              error: { code: 201, message: "Created" } },
            { tag: "status reason wins", reply: { status: 403, statusText: "Forbidden",
                                                   headers: { "x-status-reason": "Ligne inconnue" } },
              error: { code: 403, message: "Ligne inconnue" } },
            { tag: "empty status reason ignored", reply: { status: 500, statusText: "Internal Server Error",
                                                            headers: { "x-status-reason": "" } },
              error: { code: 500, message: "Internal Server Error" } },
            { tag: "time-out", reply: { status: 0, timedOut: true }, error: { code: 0, message: "Timeout Request" } },
            { tag: "no reply", reply: { status: 0 }, error: { code: 0, message: "Network error" } }
        ];
    }

    function test_completion(data) {
        // The same reply once as a plain error object, once as an Error.
        [true, false].forEach(function (errorObject) {
            init();
            var outcome = null;
            var request = { url: "http://h/x", errorObject: errorObject };
            if (data.jsonResponse !== undefined)
                request.jsonResponse = data.jsonResponse;
            manager.getGenericUrlPromise(request).then(function (value) {
                outcome = { value: value };
            }, function (reason) {
                outcome = { reason: reason };
            });
            compare(outcome, null, "nothing settles before the reply");
            transport.answer(0, data.reply);
            verify(outcome !== null);
            if (data.error === undefined) {
                compare(JSON.stringify(outcome.value), JSON.stringify(data.value));
                return;
            }
            verify(outcome.reason !== undefined, "rejected");
            if (errorObject) {
                verify(!(outcome.reason instanceof Error));
                compare(outcome.reason.code, data.error.code);
                compare(outcome.reason.message, data.error.message);
            } else {
                verify(outcome.reason instanceof Error);
                compare(outcome.reason.message, "[" + data.error.code + "] " + data.error.message);
            }
        });
    }
}
