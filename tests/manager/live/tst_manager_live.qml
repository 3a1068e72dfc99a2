import QtQuick 2.15
import "qrc:/js/storage.js" as Storage

// Tokens, errors and time-outs of the REST client against the fake operator.
ManagerLiveCase {
    id: testCase

    name: "ManagerLive"

    function test_loginSendsOneFormPost() {
        var reply = signIn();
        var log = requests();
        compare(log.length, 1);
        var entry = log[0];
        compare(entry.method, "POST");
        compare(entry.path, "/oauth2//token.php");
        compare(entry.query, "");
        compare(header(entry, "Content-Type"), "application/x-www-form-urlencoded");
        compare(header(entry, "User-Agent"), "OrbiqV2");
        compare(Number(header(entry, "Content-Length")), entry.body.length);
        compare(parseForm(entry.body), {
            client_id: nativeTools.getOAuth2ClientId(),
            client_secret: nativeTools.getOAuth2ClientSecret(),
            grant_type: "password",
            password: account.password,
            username: account.login
        });
        compare(manager.accessToken, reply.access_token);
        compare(manager.refreshToken, reply.refresh_token);
        verify(manager.refreshToken.length > 0);
    }

    function test_staleTokenIsRenewedOnceForTwoCalls() {
        signIn();
        Storage.removeParam("access_token");
        clearRequests();

        var me = track(manager.getMePromise());
        var customer = track(manager.getCustomerPromise());
        succeeded(waitFor(me), "me");
        succeeded(waitFor(customer), "customer");

        var log = requests();
        var tokens = log.filter(isTokenRequest);
        compare(tokens.length, 1);
        compare(parseForm(tokens[0].body).grant_type, "refresh_token");
        compare(parseForm(tokens[0].body).refresh_token, manager.refreshToken);

        var stored = Storage.getParam("access_token", null, 3600);
        verify(stored !== null);
        var calls = log.filter(function (entry) { return !isTokenRequest(entry); });
        compare(calls.map(function (entry) { return entry.path; }).sort(), [apiPath("/customer"), apiPath("/me")]);
        calls.forEach(function (entry) {
            compare(header(entry, "Authorization"), "Bearer " + stored);
            compare(header(entry, "User-Agent"), "OrbiqV2");
        });

        // Fresh now: a third call asks for no token.
        clearRequests();
        succeeded(settle(manager.getServicesPromise({ localized_numbers: 1 })));
        compare(requests().filter(isTokenRequest).length, 0);
    }

    function test_signInDuringRenewalSendsItsOwnGrant() {
        signIn();
        Storage.removeParam("access_token");
        clearRequests();

        var call = track(manager.getMePromise());
        var login = { done: false };
        manager.login(account.login, account.password, function (err, data) {
            login.done = true;
            login.err = err;
            login.data = data;
        });
        succeeded(waitFor(call), "call during sign-in");
        waitFor(login, "sign-in");
        compare(login.err, null);
        verify(login.data.refresh_token !== undefined, "the sign-in got a sign-in reply, not a renewal's");

        var grants = requests().filter(isTokenRequest).map(function (entry) {
            return parseForm(entry.body).grant_type;
        });
        compare(grants.sort(), ["password", "refresh_token"]);
    }

    function test_refusedTokenIsRenewedByTheNextCall() {
        signIn();
        var stale = Storage.getParam("access_token");
        control("POST", "/tokens/expire", { access_token: stale });
        clearRequests();

        var refused = settle(manager.getMePromise());
        verify(refused.error instanceof Error);
        compare(refused.error.message.indexOf("[401]"), 0);
        compare(requests().length, 1, "no renewal and no retry of the refused call");

        succeeded(settle(manager.getMePromise()), "next call");
        var log = requests();
        compare(log.filter(isTokenRequest).length, 1);
        verify(Storage.getParam("access_token") !== stale);
    }

    function test_errors_data() {
        return [
            { tag: "status reason, empty body",
              script: { method: "GET", path: "/me", status: 403, reason: "Accès refusé à cette ligne" },
              message: "[403] Accès refusé à cette ligne" },
            { tag: "status reason with a body",
              script: { method: "GET", path: "/me", status: 409, reason: "Déjà pris", body: { code: 409 } },
              message: "[409] Déjà pris" },
            { tag: "status text without reason", script: { method: "GET", path: "/me", status: 404 },
              message: "[404] Not Found" },
            { tag: "204 rejects", script: { method: "GET", path: "/me", status: 204 },
              message: "[204] No Content" },
            { tag: "200 that is not JSON", script: { method: "GET", path: "/me", status: 200, body: "pas du JSON" },
              message: "[500] JSON Parse error: pas du JSON" }
        ];
    }

    function test_errors(data) {
        signIn();
        script(data.script);
        var outcome = settle(manager.getMePromise());
        verify(outcome.error instanceof Error, "rejected");
        compare(outcome.error.message, data.message);
    }

    function test_transportFailures_data() {
        return [
            { tag: "time-out", url: endpoints.apiRoot + "/me", timeout: 300,
              script: { method: "GET", path: "/me", delay: 3000 },
              error: { code: 0, message: "Timeout Request" } },
            // Nothing listens on port 1 of the loopback address.
            { tag: "closed port", url: "http://127.0.0.1:1/manager/1.0/me",
              error: { code: 0, message: "Network error" } }
        ];
    }

    function test_transportFailures(data) {
        if (data.script)
            script(data.script);
        var request = { url: data.url, errorObject: true };
        if (data.timeout)
            request.timeout = data.timeout;
        var outcome = settle(manager.getGenericUrlPromise(request));
        compare(outcome.error, data.error);
    }
}
