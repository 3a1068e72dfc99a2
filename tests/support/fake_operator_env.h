#pragma once

#include <QMap>
#include <QString>

namespace veldo::test {

// Reads the environment lines of the fake operator from the file named by
// VELDO_FAKE_ENV_FILE (written by the veldo_use_fake_operator fixture) and
// puts them into the environment. Returns the lines read; empty when the
// variable is unset. A named file that cannot be read is a broken fixture:
// the run aborts with a message.
QMap<QString, QString> loadFakeOperatorEnvironment();

} // namespace veldo::test
