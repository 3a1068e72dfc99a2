/*
 * Reads KEY=VALUE lines from the file named by VELDO_FAKE_ENV_FILE, sets each one in the process
 * environment, and returns them as a map.
 */
#include "fake_operator_env.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace veldo::test {

QMap<QString, QString> loadFakeOperatorEnvironment()
{
    QMap<QString, QString> lines;
    const QByteArray path = qgetenv("VELDO_FAKE_ENV_FILE");
    if (path.isEmpty())
        return lines;
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read the fake operator's environment file %s\n", path.constData());
        std::abort();
    }
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const int eq = line.indexOf('=');
        // Skips lines with no '=' and lines starting with '=', whose name would be empty.
        if (eq <= 0)
            continue;
        // If a name appears twice, the later line wins.
        qputenv(line.left(eq).constData(), line.mid(eq + 1));
        lines.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
    return lines;
}

} // namespace veldo::test
