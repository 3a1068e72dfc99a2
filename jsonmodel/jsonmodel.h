#pragma once

class QQmlEngine;

namespace veldo::jsonmodel {

// The QML module "com.veldo.jsonmodel" 1.0 (JsonListModel, Collection) is
// registered for the whole process when the application object is created,
// by a start-up routine linked into every program. Engines need nothing more;
// this is kept for callers that prepare each engine explicitly.
void registerEngine(QQmlEngine *engine);

} // namespace veldo::jsonmodel
