/*
 * The body of registerEngine() is empty, so calling it has no effect with any engine.
 */
#include "jsonmodel.h"

namespace veldo::jsonmodel {

void registerEngine(QQmlEngine *)
{
}

} // namespace veldo::jsonmodel
