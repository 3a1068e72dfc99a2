import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../components"
import "../singletons"
import "../js/sign_in.js" as SignIn

// The sign-in form, shown in the window's full-window loader while no user
// is signed in. It trades the e-mail address and password for tokens, then
// hands the window back to the start-up sequence.
Page {
    id: page

    property string name: "Login"

    function submitLogin() {
        if (priv.submitting)
            return;
        if (!SignIn.hasCredentials(emailTextField.text, passwordTextField.text)) {
            Veldo.mainWindow.showMinorError(qsTr("Champ(s) manquant(s)"));
            return;
        }
        priv.submitting = true;
        Veldo.mainWindow.showBusyDialog();
        Veldo.manager.login(emailTextField.text, passwordTextField.text, function (err, data) {
            if (err) {
                Veldo.mainWindow.hideBusyDialog();
                priv.reportFailure(err, qsTr("Mot de passe ou adresse email invalide"));
                return;
            }
            priv.signedIn(data.refresh_token, data.access_token);
        });
    }
    function submitRefreshToken() {
        if (priv.submitting)
            return;
        if (refreshTokenTextField.text === "") {
            Veldo.mainWindow.showMinorError(qsTr("Champ(s) manquant(s)"));
            return;
        }
        priv.submitting = true;
        Veldo.manager.refreshToken = refreshTokenTextField.text;
        Veldo.manager.renewAccessToken(function (err, accessToken) {
            if (err) {
                Veldo.mainWindow.hideBusyDialog();
                priv.reportFailure(err, qsTr("Refresh token invalide"));
                return;
            }
            priv.signedIn(Veldo.manager.refreshToken, accessToken);
        });
    }
    function openInEmptyStack(url) {
        // The page is gone once the loader is emptied: keep what comes after.
        var window = Veldo.mainWindow;
        window.loader.source = "";
        window.showBusyDialog();
        window.stackView.push(url);
    }

    objectName: "page"
    padding: 0
    Material.background: "#ffffff"

    Component.onCompleted: {
        var window = Veldo.mainWindow;
        window.Material.background = "#dedbdc";
        window.navBar.visible = false;
        window.toolbar.visible = false;
        window.trackScreen("Login");
    }

    QtObject {
        id: priv

        property bool submitting: false

        // The column's height without the filler: measured from the items
        // themselves, since the column's own height depends on the filler.
        function formHeight() {
            var total = 0;
            var children = logoLayout.children;
            for (var i = 0; i < children.length; ++i) {
                if (children[i] === filler || !children[i].visible)
                    continue;
                total += children[i].height + logoLayout.spacing;
            }
            return total;
        }

        function reportFailure(err, credentialsMessage) {
            submitting = false;
            console.warn(err.code + ": " + err.message);
            var kind = SignIn.failureKind(err);
            if (kind === SignIn.FAILURE.NETWORK) {
                Veldo.mainWindow.showMinorError(qsTr("Problème de réseau"));
                return;
            }
            Veldo.mainWindow.trackException("Login Failed", false);
            if (kind === SignIn.FAILURE.CREDENTIALS)
                Veldo.mainWindow.showMinorError(credentialsMessage);
            else
                Veldo.mainWindow.showMinorError(qsTr("Service momentanément indisponible, réessayez plus tard"));
        }
        function signedIn(refreshToken, accessToken) {
            console.debug("Logged in");
            SignIn.storeTokens(refreshToken, accessToken);
            Veldo.invalidateCache();
            // Emptying the loader destroys this page: what follows uses locals.
            var window = Veldo.mainWindow;
            window.Material.background = "#fafafa";
            window.navBar.visible = true;
            window.toolbar.visible = true;
            window.loader.source = "";
            window.hideBusyDialog();
            window.init();
        }
    }

    Flickable {
        id: flickable
        objectName: "flickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: logoLayout.height + logoLayout.anchors.topMargin + logoLayout.anchors.bottomMargin
        boundsBehavior: Flickable.StopAtBounds

        ScrollIndicator.vertical: ScrollIndicator {}

        BrandBand {
            id: pane
            objectName: "pane"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: logoLayout.y + orbiqLogoImage.y + orbiqLogoImage.height / 2
        }
        ColumnLayout {
            id: logoLayout
            objectName: "logoLayout"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 32
            anchors.leftMargin: 32 + (Veldo.mainWindow ? Veldo.mainWindow.safeMargins.left : 0)
            anchors.rightMargin: 32 + (Veldo.mainWindow ? Veldo.mainWindow.safeMargins.right : 0)
            anchors.bottomMargin: 32 + (Veldo.mainWindow ? Veldo.mainWindow.safeMargins.bottom : 0)
            spacing: 16
            visible: nativeTools.isOAuthLoginEnabled()

            Image {
                id: logoImage
                objectName: "logoImage"
                Layout.alignment: Qt.AlignHCenter
                source: Veldo.theme.logoImage
            }
            Image {
                id: orbiqLogoImage
                objectName: "orbiqLogoImage"
                Layout.alignment: Qt.AlignHCenter
                source: Veldo.theme.logoShadowedImage
                fillMode: Image.Pad
            }
            StyledLabel {
                id: applicationNameLabel
                objectName: "applicationNameLabel"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 28
                text: qsTranslate("VeldoVariableContext", Veldo.theme.applicationName) + languageManager.emptyString
            }
            // Takes the room the window has to spare, so the links sit at its
            // bottom; none when the window is too short and the form scrolls.
            Item {
                id: filler
                objectName: "filler"
                Layout.preferredHeight: Math.max(0, flickable.height - logoLayout.anchors.topMargin
                                                 - logoLayout.anchors.bottomMargin - priv.formHeight())
            }
            StyledTextField {
                id: emailTextField
                objectName: "emailTextField"
                Layout.fillWidth: true
                placeholderText: qsTr("Adresse email") + languageManager.emptyString
                selectByMouse: true
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhPreferLowercase
                onAccepted: page.submitLogin()
            }
            StyledTextField {
                id: passwordTextField
                objectName: "passwordTextField"
                Layout.fillWidth: true
                placeholderText: qsTr("Mot de passe") + languageManager.emptyString
                echoMode: TextInput.Password
                selectByMouse: true
                onAccepted: page.submitLogin()
            }
            StyledButton {
                id: loginButton
                objectName: "loginButton"
                Layout.fillWidth: true
                Layout.preferredHeight: 60
                text: qsTr("Se connecter") + languageManager.emptyString
                Material.background: Veldo.theme.loginPrimaryButtonBackgroundColor
                Material.foreground: Veldo.theme.loginPrimaryButtonForegroundColor
                onClicked: page.submitLogin()
            }
            RowLayout {
                id: refreshTokenLayout
                objectName: "refreshTokenLayout"
                Layout.fillWidth: true
                visible: nativeTools.isDebuggingEnabled()

                StyledTextField {
                    id: refreshTokenTextField
                    objectName: "refreshTokenTextField"
                    Layout.fillWidth: true
                    placeholderText: "Refresh token"
                    onAccepted: page.submitRefreshToken()
                }
                StyledButton {
                    id: refreshTokenButton
                    objectName: "refreshTokenButton"
                    text: qsTr("Se connecter") + languageManager.emptyString
                    onClicked: page.submitRefreshToken()
                }
            }
            StyledButton {
                id: testAccountButton
                objectName: "testAccountButton"
                text: "Login QA"
                visible: nativeTools.isDebuggingEnabled()
                onClicked: {
                    emailTextField.text = "qa@veldo.example";
                    passwordTextField.text = "qa-veldo";
                }
            }
            StyledButton {
                id: forgottenPwdButton
                objectName: "forgottenPwdButton"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Réinitialiser votre mot de passe") + languageManager.emptyString
                font.capitalization: Font.MixedCase
                background: Rectangle {
                    color: forgottenPwdButton.pressed ? Veldo.theme.loginSecondaryButtonPressedBackgroundColor
                                                      : Veldo.theme.loginSecondaryButtonDefaultBackgroundColor
                }
                onClicked: page.openInEmptyStack("qrc:/pages/LostPasswordPage.qml")
            }
            StyledButton {
                id: helpButton
                objectName: "helpButton"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Besoin d'aide ?") + languageManager.emptyString
                font.capitalization: Font.MixedCase
                background: Rectangle {
                    color: helpButton.pressed ? Veldo.theme.loginSecondaryButtonPressedBackgroundColor
                                              : Veldo.theme.loginSecondaryButtonDefaultBackgroundColor
                }
                onClicked: page.openInEmptyStack("qrc:/pages/HelpPage.qml")
            }
        }
    }
}
