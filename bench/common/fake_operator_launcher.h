#pragma once

class QProcess;
class QStringList;

namespace veldo::bench {

// Starts the fake operator with a directory of `contacts` contacts and puts
// the environment lines it prints (endpoints, demo account) into ours, for
// this process and the ones it starts. False when it did not come up within
// a minute.
bool startFakeOperator(QProcess &fake, int contacts);
// The same with the program's own arguments (e.g. {"--voicemails", "300"}).
bool startFakeOperator(QProcess &fake, const QStringList &arguments);

} // namespace veldo::bench
