import QtQuick 2.15
import QtTest 1.15
import "qrc:/js/manager.js" as ManagerJs
import "qrc:/js/storage.js" as Storage
import "recording_transport.js" as Double

// Token handling over a recording transport, where the test decides when and
// in which order the token endpoint and the API answer.
TestCase {
    id: testCase

    property var transport: null
    property var manager: null
    readonly property string tokenUrl: Double.endpoints.oauthUrl + "//token.php"

    function init() {
        Storage.removeParam("access_token");
        transport = new Double.RecordingTransport();
        manager = new ManagerJs.Manager(transport, Double.endpoints);
        manager.clientId = "desk top";
        manager.clientSecret = "s&cret";
    }

    function tokenRequests() {
        return transport.sent.filter(function (exchange) {
            return exchange.url === tokenUrl;
        });
    }

    function indexOfUrl(url) {
        for (var i = 0; i < transport.sent.length; i++) {
            if (transport.sent[i].url === url)
                return i;
        }
        return -1;
    }

    function test_loginSendsThePasswordGrant() {
        var outcome = null;
        manager.login("marie@example.com", "p@ss word", function (err, data) {
            outcome = { err: err, data: data };
        });
        compare(transport.sent.length, 1);
        var sent = transport.sent[0];
        compare(sent.method, "POST");
        compare(sent.url, tokenUrl);
        compare(sent.body, "client_id=desk%20top&client_secret=s%26cret&grant_type=password"
                + "&password=p%40ss%20word&username=marie%40example.com");
        compare(JSON.stringify(sent.headers.slice(1)),
                JSON.stringify([["Content-type", "application/x-www-form-urlencoded"],
                                ["Content-length", String(sent.body.length)]]));

        transport.answerJson(0, { access_token: "acc1", refresh_token: "ref1", expires_in: 3600 });
        compare(outcome.err, null);
        compare(outcome.data.access_token, "acc1");
        compare(manager.accessToken, "acc1");
        compare(manager.refreshToken, "ref1");
        compare(Storage.getParam("access_token"), null, "login leaves storing to its caller");
    }

    function test_tokenFailures_data() {
        return [
            { tag: "refused", reply: { status: 401, statusText: "Unauthorized",
                                       headers: { "x-status-reason": "Identifiants invalides" } },
              error: { code: 401, message: "Identifiants invalides" } },
            { tag: "no access token", reply: { status: 200, body: "{\"refresh_token\":\"r\"}" },
              error: { code: 500, message: "No access token in reply" } },
            { tag: "not JSON", reply: { status: 200, body: "<html>" },
              error: { code: 500, message: "JSON Parse error: <html>" } },
            { tag: "time-out", reply: { status: 0, timedOut: true }, error: { code: 0, message: "Timeout Request" } }
        ];
    }

    function test_tokenFailures(data) {
        var loginOutcome = null;
        manager.login("u", "p", function (err, data) {
            loginOutcome = { err: err, data: data };
        });
        transport.answer(0, data.reply);
        compare(loginOutcome.err, data.error);
        compare(manager.refreshToken, null, "a failed sign-in keeps nothing");
        compare(manager.accessToken, null);

        // The same reply to a renewal inside an authorised call: the call
        // fails with it, nothing is stored and the API is never asked.
        manager.refreshToken = "ref";
        var reason = null;
        manager.getMePromise().catch(function (e) {
            reason = e;
        });
        compare(transport.sent.length, 2);
        transport.answer(1, data.reply);
        verify(reason instanceof Error);
        compare(reason.message, "[" + data.error.code + "] " + data.error.message);
        compare(Storage.getParam("access_token"), null);
        compare(transport.sent.length, 2);
    }

    function test_renewalWithoutRefreshToken() {
        compare(manager.renewAccessToken(), false);
        var got = null;
        compare(manager.renewAccessToken(function (err, token) {
            got = { err: err, token: token, count: arguments.length };
        }), false);
        compare(got.err, { code: 401, message: "No refresh token" });
        compare(got.count, 1);
        compare(transport.sent.length, 0);

        var reason = null;
        manager.getMePromise().catch(function (e) {
            reason = e;
        });
        compare(reason.message, "[401] No refresh token");
        compare(transport.sent.length, 0);
    }

    function test_renewalSendsTheRefreshGrantAndStoresNothing() {
        manager.refreshToken = "r/1";
        var got = null;
        manager.renewAccessToken(function (err, token) {
            got = { err: err, token: token };
        });
        compare(transport.sent[0].body,
                "client_id=desk%20top&client_secret=s%26cret&grant_type=refresh_token&refresh_token=r%2F1");
        transport.answerJson(0, { access_token: "new", refresh_token: "ignored" });
        compare(got, { err: null, token: "new" });
        compare(manager.refreshToken, "r/1");
        compare(manager.accessToken, null);
        compare(Storage.getParam("access_token"), null);
    }

    function test_staleTokenIsRenewedOnceForConcurrentCalls() {
        manager.refreshToken = "ref";
        var results = [];
        manager.getMePromise().then(function (v) { results.push(["me", v]); });
        manager.getCustomerPromise().then(function (v) { results.push(["customer", v]); });
        compare(tokenRequests().length, 1);
        compare(transport.sent.length, 1, "no API call before the token");

        transport.answerJson(0, { access_token: "fresh" });
        compare(Storage.getParam("access_token", null, 3600), "fresh");
        compare(manager.accessToken, "fresh");
        var me = indexOfUrl(Double.endpoints.apiRoot + "/me");
        var customer = indexOfUrl(Double.endpoints.apiRoot + "/customer");
        verify(me > 0 && customer > 0);
        [me, customer].forEach(function (i) {
            compare(JSON.stringify(transport.sent[i].headers),
                    JSON.stringify([["Authorization", "Bearer fresh"], ["User-Agent", "OrbiqV2"]]));
        });
        transport.answerJson(customer, { id: 2 });
        transport.answerJson(me, { id: 1 });
        compare(results.length, 2);

        // Fresh now: no further token request, and caller headers are replaced.
        manager.getServicePromise("0612", { localized_numbers: 1 });
        var request = { endpoint: "/me", headers: { "X-Extra": "1" } };
        manager.getManagerEndpointPromise(request);
        compare(tokenRequests().length, 1);
        compare(JSON.stringify(transport.sent[transport.sent.length - 1].headers),
                JSON.stringify([["Authorization", "Bearer fresh"], ["User-Agent", "OrbiqV2"]]));
    }

    function test_signInDuringRenewalSendsItsOwnRequest() {
        manager.refreshToken = "old-ref";
        var callResult = null;
        var loginResult = null;
        manager.getMePromise().then(function (v) { callResult = v; });
        manager.login("u", "p", function (err, data) { loginResult = { err: err, data: data }; });
        var grants = tokenRequests().map(function (exchange) {
            return Double.parseForm(exchange.body).grant_type;
        });
        compare(grants, ["refresh_token", "password"]);

        // The sign-in answers first; the renewal must not take its reply.
        transport.answerJson(1, { access_token: "login-acc", refresh_token: "login-ref" });
        compare(loginResult.data.access_token, "login-acc");
        compare(transport.sent.length, 2, "the waiting call still waits for its renewal");
        transport.answerJson(0, { access_token: "renewed-acc" });
        compare(transport.sent[2].headers[0], ["Authorization", "Bearer renewed-acc"]);

        // And the reverse: a renewal while a sign-in is under way.
        init();
        manager.refreshToken = "ref";
        manager.login("u", "p", function () {});
        manager.renewAccessToken(function () {});
        compare(tokenRequests().map(function (exchange) {
            return Double.parseForm(exchange.body).grant_type;
        }), ["password", "refresh_token"]);
    }

    function test_refusedTokenIsForgotten_data() {
        return [
            { tag: "401 drops it", status: 401, dropped: true },
            { tag: "403 keeps it", status: 403, dropped: false },
            { tag: "network failure keeps it", status: 0, dropped: false }
        ];
    }

    function test_refusedTokenIsForgotten(data) {
        Storage.setParam("access_token", "revoked");
        manager.refreshToken = "ref";
        var reason = null;
        manager.getMePromise().catch(function (e) { reason = e; });
        compare(transport.sent.length, 1);
        transport.answer(0, { status: data.status, statusText: "Refused" });
        verify(reason instanceof Error);
        compare(reason.message.indexOf("[" + data.status + "]"), 0);
        compare(Storage.getParam("access_token", null, 3600), data.dropped ? null : "revoked");

        // No retry of the failed call; the next call renews only when dropped.
        manager.getMePromise();
        compare(tokenRequests().length, data.dropped ? 1 : 0);
    }

    function test_refusalDoesNotDropANewerToken() {
        Storage.setParam("access_token", "old");
        manager.getMePromise();
        Storage.setParam("access_token", "newer");
        transport.answer(0, { status: 401, statusText: "Unauthorized" });
        compare(Storage.getParam("access_token"), "newer");
    }

    function test_callbackExceptionDoesNotStarveOthers() {
        manager.refreshToken = "ref";
        var seen = [];
        manager.renewAccessToken(function (err, token) {
            seen.push("first " + token);
            throw new Error("page gone");
        });
        manager.getMePromise().then(function () { seen.push("me"); });
        ignoreWarning(new RegExp("A callback of a shared request threw"));
        transport.answerJson(0, { access_token: "t" });
        transport.answerJson(1, {});
        compare(seen, ["first t", "me"]);
    }
}
