#pragma once

#include <QJsonObject>
#include <QString>

struct AccountData;
struct AccountOptions;
class Rng;

// Builds the demo account from a seed: the same options give the same account.
namespace demo {

void generate(AccountData &data, const AccountOptions &options);

// The parts, each drawing from its own stream so that, for instance, a larger
// directory does not change the lines.
void generateLines(AccountData &data, Rng &rng);
void generateDirectory(AccountData &data, Rng &rng, int contacts);
void generateHistory(AccountData &data, Rng &rng, int calls);
// A large voicemail box: `count` messages of 30 s in the first line with
// voicemail, a third of them unread, in place of its demo messages.
void generateLargeVoicemailBox(AccountData &data, Rng &rng, int count);

// "33612345678" -> "06 12 34 56 78"; other texts unchanged.
QString formatNumber(const QString &international);
// A forward target as the operator displays it: the voicemail by name, a number formatted.
QString displayTarget(const QString &raw);
// A French number in international form: "33" + the given first digit + 8 digits.
QString drawNumber(Rng &rng, int firstDigit);

QJsonObject makeLink(const QString &href);

} // namespace demo
