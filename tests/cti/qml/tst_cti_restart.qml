import QtQuick 2.15
import VeldoCtiTest 1.0
import "qrc:/js/manager.js" as ManagerJs

// An activated line whose operator goes away and comes back on the same
// address: the session returns by itself. The shared fake operator cannot be
// restarted, so this test runs one of its own.
CtiCase {
    id: testCase

    name: "CtiRestart"

    function connectingAttempts(line) {
        return statusesOf(line).filter(function (s) {
            return s === "connecting";
        }).length;
    }

    function test_sessionComesBackAfterTheOperatorRestarts() {
        verify(ownOperator.start(0, 0), "the test's own operator starts");
        var env = ownOperator.environment;
        controlRoot = env.VELDO_FAKE_OPERATOR_URL + "/__control";
        account = { "login": env.VELDO_DEMO_LOGIN, "password": env.VELDO_DEMO_PASSWORD };
        manager = new ManagerJs.Manager(httpTransport, {
                                            "apiRoot": env.VELDO_API_ROOT,
                                            "devApiRoot": env.VELDO_DEV_API_ROOT,
                                            "oauthUrl": env.VELDO_OAUTH_URL
                                        });
        manager.clientId = nativeTools.getOAuth2ClientId();
        manager.clientSecret = nativeTools.getOAuth2ClientSecret();
        signIn();
        ctiManager.init(veldo, manager);

        var line = ctiLines[0];
        ctiManager.replaceCtis([line]);
        var session = shorten(ctiManager.ctis[line]);
        session.url = env.VELDO_CTI_URL;
        ctiManager.activateCtis();
        waitForSession(session);
        var before = session.currentSessionId;

        var httpPort = ownOperator.httpPort;
        var ctiPort = ownOperator.ctiPort;
        verify(ownOperator.stop(), "the operator stops on SIGTERM");
        tryVerify(function () {
            return session.currentSessionId === "" && !session.active;
        }, 5000, "the session sees its operator go");

        // While it is away, the line keeps trying.
        var attempts = connectingAttempts(line);
        tryVerify(function () {
            return connectingAttempts(line) >= attempts + 2;
        }, 10000, "reconnection attempts while the operator is away");
        compare(session.currentSessionId, "");
        verify(session.activated);

        verify(ownOperator.start(httpPort, ctiPort), "the operator starts again on the same ports");
        // The restarted stand-in has forgotten every token it issued, which
        // an operator's own restart would not do: the REST side signs in
        // again. The CSI token stored for the line is refused and replaced by
        // the session itself.
        signIn();
        waitForSession(session, "session after the restart");
        verify(session.currentSessionId !== before);
        verify(ctiManager.isActive(line));

        var callref = injectCall({ "line": line });
        var call = waitForCall(callref);
        compare(call.owner, line);
        compare(call.direction, "in");
    }

    FakeOperatorProcess {
        id: ownOperator
    }
}
