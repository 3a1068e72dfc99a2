// The sign-in pages and the window chrome of the real program, against the
// fake operator, on an X screen: what a user sees and does, step by step,
// with a screenshot of each step under the build's screenshots folder.
#include "program_screen.h"

#include "fake_operator_env.h"
#include "native_tools.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QUrlQuery>
#include <QtTest>

namespace {

const QColor bandColour(QStringLiteral("#C6BBB5"));
const QColor primaryButtonColour(QStringLiteral("#F53F5B"));
const QColor toolbarColour(QStringLiteral("#121C24"));
const QColor tabBarColour(QStringLiteral("#D3C7C1"));
const QColor badgeColour(QStringLiteral("#005D7D"));
const QColor errorColour(QStringLiteral("#F53F5B"));
const QColor avatarColour(QStringLiteral("#10C040"));

// Where the sign-in form lies in a picture of the sign-in page.
struct SignInForm {
    QPoint emailField;
    QPoint passwordField;
    QPoint loginButton;
    QPoint forgottenPasswordLink;
    bool found = false;
};

// Pixels of `area` that differ by more than the rendering's own noise.
int differingPixels(const QImage &a, const QImage &b, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            n += nearColour(a.pixel(x, y), QColor(b.pixel(x, y)), 24) ? 0 : 1;
    }
    return n;
}

// The middle of the pixels of `colour` within `area`.
QPoint centreOf(const QImage &image, const QRect &area, const QColor &colour)
{
    qint64 x = 0;
    qint64 y = 0;
    qint64 n = 0;
    for (int row = area.top(); row <= area.bottom() && row < image.height(); ++row) {
        for (int column = area.left(); column <= area.right() && column < image.width(); ++column) {
            if (nearColour(image.pixel(column, row), colour, 16)) {
                x += column;
                y += row;
                ++n;
            }
        }
    }
    return n ? QPoint(int(x / n), int(y / n)) : area.center();
}

SignInForm locateForm(const QImage &image)
{
    SignInForm form;
    const int centre = image.width() / 2;
    // Left of the button's caption, which would cut the run in two.
    const auto buttons = runsInColumn(image, 50, image.height() - 1, 0,
        [](QRgb p) { return nearColour(p, primaryButtonColour, 20); });
    if (buttons.isEmpty())
        return form;
    const int buttonTop = buttons.first().first;
    const int buttonBottom = buttons.first().second;
    form.loginButton = QPoint(centre, (buttonTop + buttonBottom) / 2);
    // The fields' underlines: rows grey across the whole width of the form.
    QVector<int> underlines;
    const QRect formWidth(40, 0, image.width() - 80, 1);
    for (int y = buttonTop - 3; y > buttonTop - 200 && y > 0; --y) {
        const bool line = countPixels(image, formWidth.translated(0, y), [](QRgb p) { return qGray(p) < 200; })
            > formWidth.width() * 9 / 10;
        if (line && (underlines.isEmpty() || underlines.last() != y + 1))
            underlines.append(y);
        else if (line)
            underlines.last() = y;
    }
    if (underlines.size() < 2)
        return form;
    form.passwordField = QPoint(centre, underlines.at(0) - 14);
    form.emailField = QPoint(centre, underlines.at(1) - 14);
    // Below the button, the first line of dark text is the password link.
    for (int y = buttonBottom + 8; y < image.height(); ++y) {
        if (countPixels(image, QRect(80, y, image.width() - 160, 1), [](QRgb p) { return qGray(p) < 110; }) > 0) {
            form.forgottenPasswordLink = QPoint(centre, y + 6);
            form.found = true;
            break;
        }
    }
    return form;
}

bool showsSignInBand(const QImage &image)
{
    // The brand band over the top of the page, white under it.
    return countPixels(image, QRect(0, 0, image.width(), 40), [](QRgb p) { return nearColour(p, bandColour, 40); })
        > image.width() * 10
        && nearColour(image.pixel(10, image.height() / 2), Qt::white, 4);
}

bool showsWindowChrome(const QImage &image)
{
    return nearColour(image.pixel(image.width() / 2, 3), toolbarColour, 8)
        && nearColour(image.pixel(image.width() / 2, image.height() - 3), tabBarColour, 8);
}

// The unread count on the voicemail tab, the last load of the start to draw.
bool showsVoicemailBadge(const QImage &image)
{
    const QRect voicemailTab(image.width() * 3 / 4, image.height() - 56, image.width() / 4, 56);
    return countPixels(image, voicemailTab, [](QRgb p) { return nearColour(p, badgeColour, 16); }) > 40;
}

int tokenRequestCount()
{
    int count = 0;
    for (const QJsonValue &entry : fakeOperator(QStringLiteral("GET"), QStringLiteral("/__control/requests")).toArray())
        count += entry.toObject().value(QStringLiteral("path")).toString().endsWith(QLatin1String("token.php")) ? 1 : 0;
    return count;
}

QStringList requestedPaths()
{
    QStringList paths;
    for (const QJsonValue &entry : fakeOperator(QStringLiteral("GET"), QStringLiteral("/__control/requests")).toArray())
        paths << entry.toObject().value(QStringLiteral("path")).toString();
    return paths;
}

// Screen names the analytics client has sent so far, in order.
QStringList screenViews()
{
    QStringList names;
    for (const QJsonValue &entry : fakeOperator(QStringLiteral("GET"), QStringLiteral("/__control/requests")).toArray()) {
        const QJsonObject request = entry.toObject();
        if (request.value(QStringLiteral("path")).toString() != QLatin1String("/collect"))
            continue;
        for (const QString &line : request.value(QStringLiteral("body")).toString().split(QLatin1Char('\n'))) {
            const QUrlQuery hit(line);
            if (hit.queryItemValue(QStringLiteral("t")) == QLatin1String("screenview"))
                names << hit.queryItemValue(QStringLiteral("cd"), QUrl::FullyDecoded).replace(QLatin1Char('+'), QLatin1Char(' '));
        }
    }
    return names;
}

// Gives the demo user a picture of one plain colour, through the operator's
// own API, so that the drawer's header can be told apart from the placeholder.
void giveTheUserAPicture(const QJsonObject &account)
{
    NativeTools tools;
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("password"));
    form.addQueryItem(QStringLiteral("client_id"), tools.getOAuth2ClientId());
    form.addQueryItem(QStringLiteral("client_secret"), tools.getOAuth2ClientSecret());
    form.addQueryItem(QStringLiteral("username"), account.value(QStringLiteral("login")).toString());
    form.addQueryItem(QStringLiteral("password"), account.value(QStringLiteral("password")).toString());
    const QString token = fakeOperatorRaw(QStringLiteral("POST"), QStringLiteral("/oauth2/token.php"),
        form.toString(QUrl::FullyEncoded).toLatin1(), QStringLiteral("application/x-www-form-urlencoded"), {})
                              .toObject()
                              .value(QStringLiteral("access_token"))
                              .toString();
    QVERIFY(!token.isEmpty());
    const QString uid = account.value(QStringLiteral("me")).toObject().value(QStringLiteral("uid")).toString();
    QVERIFY(!uid.isEmpty());

    QImage picture(96, 96, QImage::Format_RGB32);
    picture.fill(avatarColour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QJsonObject update { { QStringLiteral("base64_picture"), QString::fromLatin1(png.toBase64()) } };
    const QJsonValue reply = fakeOperatorRaw(QStringLiteral("POST"), QStringLiteral("/manager/1.0/directory_contacts/") + uid,
        QJsonDocument(update).toJson(), QStringLiteral("application/json"), token);
    QVERIFY2(!reply.toObject().contains(QStringLiteral("error")), QJsonDocument(reply.toObject()).toJson());
}

} // namespace

class TestChromeScreen : public QObject
{
    Q_OBJECT

private:
    QJsonObject m_account;
    // The pages of a French desktop, taken once for every locale compared.
    QImage m_frenchSignIn;
    QImage m_frenchHome;

    QString login() const { return m_account.value(QStringLiteral("login")).toString(); }
    QString password() const { return m_account.value(QStringLiteral("password")).toString(); }

    // Types into the field at `at`, replacing what it held.
    static void fill(ProgramScreen &program, const QPoint &at, const QString &text)
    {
        // The first click into a window that has no focus yet may only give
        // it the focus.
        program.click(at.x(), at.y());
        program.click(at.x(), at.y());
        program.key(QStringLiteral("ctrl+a"));
        program.key(QStringLiteral("BackSpace"));
        program.typeText(text);
    }

    void signIn(ProgramScreen &program, const SignInForm &form)
    {
        fill(program, form.emailField, login());
        fill(program, form.passwordField, password());
        program.key(QStringLiteral("Return"));
        QTRY_VERIFY_WITH_TIMEOUT(program.logText().contains(QLatin1String("Logged in")), 15000);
        // The start-up loads run behind the busy dialog; with the whole suite
        // running side by side they can take far longer than alone.
        const bool shown = QTest::qWaitFor([&] { return showsWindowChrome(program.grab()); }, 45000);
        if (!shown)
            qWarning().noquote() << "no chrome 45 s after the sign-in;" << program.diagnosis();
        QVERIFY(shown);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!veldo::test::loadFakeOperatorEnvironment().isEmpty(), "no fake operator");
    }

    void init()
    {
        fakeOperator(QStringLiteral("POST"), QStringLiteral("/__control/reset"));
        fakeOperator(QStringLiteral("POST"), QStringLiteral("/__control/script/clear"));
        m_account = fakeOperator(QStringLiteral("GET"), QStringLiteral("/__control/account")).toObject();
        QVERIFY(!login().isEmpty());
    }

    void signInAndGoAround()
    {
        giveTheUserAPicture(m_account);
        fakeOperator(QStringLiteral("POST"), QStringLiteral("/__control/requests/clear"));
        ProgramScreen program;
        QVERIFY(program.waitForWindow());

        program.settledGrab();
        QImage image = program.screenshot(QStringLiteral("01_sign_in"));
        QVERIFY(showsSignInBand(image));
        QVERIFY(!showsWindowChrome(image));
        const SignInForm form = locateForm(image);
        QVERIFY2(form.found, "sign-in form not found on screen");

        // Nothing typed: nothing is sent.
        program.click(form.loginButton.x(), form.loginButton.y());
        program.screenshot(QStringLiteral("02_missing_fields"));
        QTest::qWait(500);
        QCOMPARE(tokenRequestCount(), 0);

        // Wrong password: refused, the page stays.
        fill(program, form.emailField, login());
        fill(program, form.passwordField, QStringLiteral("pas-le-bon"));
        program.key(QStringLiteral("Return"));
        QTRY_COMPARE_WITH_TIMEOUT(tokenRequestCount(), 1, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(program.logText().contains(QLatin1String("401: ")), 15000);
        // The busy dialog's dimming fades out after the refusal: slower on a
        // busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(showsSignInBand(program.grab()), 10000);
        program.screenshot(QStringLiteral("03_wrong_credentials"));
        QVERIFY(!program.logText().contains(QLatin1String("Logged in")));

        // The demo account: the start-up loads run and the home page shows.
        signIn(program, form);
        QTRY_VERIFY_WITH_TIMEOUT(screenViews().contains(QStringLiteral("Home")), 20000);
        const QStringList paths = requestedPaths();
        for (const QString &loaded : { QStringLiteral("/manager/1.0/me"), QStringLiteral("/manager/1.0/customer") })
            QVERIFY2(std::any_of(paths.begin(), paths.end(), [&](const QString &p) { return p.startsWith(loaded); }),
                qPrintable(loaded));
        QVERIFY(std::any_of(paths.begin(), paths.end(), [](const QString &p) { return p.contains(QLatin1String("directory")); }));
        // The voicemail tab carries the unread count once the messages are in.
        QTRY_VERIFY_WITH_TIMEOUT(showsVoicemailBadge(program.grab()), 30000);
        const QImage home = program.screenshot(QStringLiteral("04_home"));
        QVERIFY(showsWindowChrome(home));
        // The drawer button of a root page, to compare later screens with.
        const QRect drawerButton(8, 10, 32, 32);
        const QImage rootButton = home.copy(drawerButton);

        // The drawer: the user's picture on the band.
        program.click(24, 26);
        QTest::qWait(1200);
        image = program.screenshot(QStringLiteral("05_drawer"));
        QVERIFY(countPixels(image, QRect(0, 0, 100, 90), [](QRgb p) { return nearColour(p, avatarColour, 16); }) > 1000);

        // A click on the picture enlarges it: the whole picture, not an empty card.
        const int smallAvatar = countPixels(image, image.rect(), [](QRgb p) { return nearColour(p, avatarColour, 16); });
        const QPoint avatarCentre = centreOf(image, QRect(0, 0, 120, 120), avatarColour);
        program.click(avatarCentre.x(), avatarCentre.y());
        QTest::qWait(800);
        image = program.screenshotAs(QStringLiteral("drawer-avatar-enlarged"));
        QVERIFY2(countPixels(image, image.rect(), [](QRgb p) { return nearColour(p, avatarColour, 16); }) >= 96 * 96,
            qPrintable(QStringLiteral("small avatar %1 px").arg(smallAvatar)));
        program.key(QStringLiteral("Escape"));
        QTest::qWait(500);

        // From a page pushed by the drawer, each tab leaves its page alone
        // on the stack: the tool bar shows a root page's drawer button again.
        const QList<QPair<int, QString>> tabs { { 1, QStringLiteral("Call Logs") }, { 2, QStringLiteral("Directory") },
            { 3, QStringLiteral("VoiceMessages") }, { 0, QStringLiteral("Home") } };
        bool drawerOpen = true;
        for (const auto &tab : tabs) {
            if (!drawerOpen) {
                program.click(24, 26);
                QTest::qWait(1200);
            }
            drawerOpen = false;
            // "Paramètres de l'application"
            program.click(100, 222);
            QTRY_VERIFY_WITH_TIMEOUT(program.grab().copy(drawerButton) != rootButton, 5000);
            program.click(home.width() / 8 + tab.first * home.width() / 4, home.height() - 24);
            QTRY_VERIFY_WITH_TIMEOUT(screenViews().endsWith(tab.second), 15000);
            QTRY_VERIFY_WITH_TIMEOUT(program.grab().copy(drawerButton) == rootButton, 15000);
            program.screenshot(QStringLiteral("06_tab_%1").arg(tab.first));
        }
    }

    void lostPasswordPage()
    {
        fakeOperator(QStringLiteral("POST"), QStringLiteral("/__control/requests/clear"));
        ProgramScreen program;
        QVERIFY(program.waitForWindow());
        const SignInForm form = locateForm(program.settledGrab());
        QVERIFY(form.found);
        program.click(form.forgottenPasswordLink.x(), form.forgottenPasswordLink.y());
        QTRY_VERIFY_WITH_TIMEOUT(requestedPaths().contains(QStringLiteral("/mot-de-passe-oublie")), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!showsSignInBand(program.grab()), 10000);
        QTest::qWait(2000);
        const QImage page = program.screenshot(QStringLiteral("07_lost_password"));
        // The tool bar of the page, without the tab bar.
        QVERIFY(nearColour(page.pixel(page.width() / 2, 3), toolbarColour, 8));
        QVERIFY(!nearColour(page.pixel(page.width() / 2, page.height() - 3), tabBarColour, 8));

        // Its close button brings the sign-in page back.
        program.click(24, 26);
        QTRY_VERIFY_WITH_TIMEOUT(showsSignInBand(program.grab()), 10000);
        program.screenshot(QStringLiteral("08_back_to_sign_in"));
    }

    void lostPasswordPageWithoutItsServer()
    {
        // Nothing listens on the discard port: the page cannot load.
        ProgramScreen program({ { QStringLiteral("VELDO_WEB_ROOT"), QStringLiteral("http://127.0.0.1:9") } });
        QVERIFY(program.waitForWindow());
        const SignInForm form = locateForm(program.settledGrab());
        QVERIFY(form.found);
        program.click(form.forgottenPasswordLink.x(), form.forgottenPasswordLink.y());
        QTRY_VERIFY_WITH_TIMEOUT(program.logText().contains(QLatin1String("Lost password page failed to load")), 30000);
        QTest::qWait(1000);
        const QImage image = program.screenshot(QStringLiteral("09_lost_password_offline"));
        // The error dialog over the sign-in page, whose band shows dimmed at the top.
        QVERIFY(!showsWindowChrome(image));
        QVERIFY(countPixels(image, QRect(0, 0, image.width(), 20),
                    [&](QRgb p) { return qGray(p) < qGray(bandColour.rgb()) && qGray(p) > 20; })
            > image.width() * 5);
        QVERIFY(countPixels(image, QRect(30, 200, image.width() - 60, 240), [](QRgb p) { return p == qRgb(255, 255, 255); })
            > 5000);
    }

    void offlineStrip()
    {
        ProgramScreen program({ { QStringLiteral("VELDO_ONLINE"), QStringLiteral("0") } });
        QVERIFY(program.waitForWindow());
        const SignInForm form = locateForm(program.settledGrab());
        QVERIFY(form.found);
        // Signed out, the strip shows over the sign-in page.
        const QImage signInPage = program.screenshotAs(QStringLiteral("sign-in-offline"));
        QVERIFY(countPixels(signInPage, QRect(0, 0, signInPage.width(), 24),
                    [](QRgb p) { return nearColour(p, errorColour, 40); })
            > 100);
        signIn(program, form);
        QTest::qWait(2500);
        const QImage image = program.screenshot(QStringLiteral("10_offline_strip"));
        // Red text and underline on the tool bar's colour, above the tool bar.
        QVERIFY(countPixels(image, QRect(0, 0, image.width(), 24), [](QRgb p) { return nearColour(p, errorColour, 40); })
            > 100);
        QVERIFY(nearColour(image.pixel(5, 5), toolbarColour, 8));
    }

    // A fresh profile on an English or a bare C desktop shows the same French
    // pages as a French desktop, pixel for pixel.
    void frenchWhateverTheSystemLocale_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("LANG=en_US.UTF-8") << QStringLiteral("en_US.UTF-8") << QString() << QStringLiteral("locale-en");
        QTest::newRow("LC_ALL=C") << QStringLiteral("en_US.UTF-8") << QStringLiteral("C") << QStringLiteral("locale-c");
    }

    void frenchWhateverTheSystemLocale()
    {
        QFETCH(QString, lang);
        QFETCH(QString, lcAll);
        QFETCH(QString, prefix);
        if (m_frenchHome.isNull()) {
            ProgramScreen french;
            QVERIFY(french.waitForWindow());
            french.settledGrab();
            const QImage signInPage = french.screenshotAs(QStringLiteral("locale-fr-sign-in"));
            const SignInForm form = locateForm(signInPage);
            QVERIFY(form.found);
            signIn(french, form);
            QTRY_VERIFY_WITH_TIMEOUT(showsVoicemailBadge(french.grab()), 30000);
            m_frenchSignIn = signInPage;
            m_frenchHome = french.settledGrab();
        }
        const QImage &frenchSignIn = m_frenchSignIn;
        const QImage &frenchHome = m_frenchHome;
        ProgramScreen program({ { QStringLiteral("LANG"), lang }, { QStringLiteral("LC_ALL"), lcAll },
            { QStringLiteral("LANGUAGE"), QString() } });
        QVERIFY(program.waitForWindow());
        program.settledGrab();
        const QImage signInPage = program.screenshotAs(prefix + QStringLiteral("-sign-in"));
        // The fields and the button may show the pointer's hover: the band,
        // the name above them and the links below are compared.
        const QRect above(0, 0, signInPage.width(), 300);
        const QRect below(0, 500, signInPage.width(), signInPage.height() - 500);
        QCOMPARE(signInPage.size(), frenchSignIn.size());
        QCOMPARE(differingPixels(signInPage, frenchSignIn, above), 0);
        QCOMPARE(differingPixels(signInPage, frenchSignIn, below), 0);
        const SignInForm form = locateForm(signInPage);
        QVERIFY(form.found);
        signIn(program, form);
        // The tool bar's title and the tab bar's captions, once the loads
        // that draw into them (the voicemail count) are in.
        const QRect title(60, 0, frenchHome.width() - 120, 52);
        const QRect tabs(0, frenchHome.height() - 56, frenchHome.width(), 56);
        QTRY_COMPARE_WITH_TIMEOUT(differingPixels(program.grab(), frenchHome, tabs), 0, 30000);
        const QImage home = program.screenshotAs(prefix + QStringLiteral("-home"));
        QCOMPARE(differingPixels(home, frenchHome, title), 0);
    }
};

QTEST_MAIN(TestChromeScreen)
#include "tst_sign_in_chrome_screen.moc"
