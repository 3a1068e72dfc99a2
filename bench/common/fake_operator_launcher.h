#pragma once

class QProcess;

namespace veldo::bench {

// Starts the fake operator with a directory of `contacts` contacts and puts
// the environment lines it prints (endpoints, demo account) into ours, for
// this process and the ones it starts. False when it did not come up within
// a minute.
bool startFakeOperator(QProcess &fake, int contacts);

} // namespace veldo::bench
