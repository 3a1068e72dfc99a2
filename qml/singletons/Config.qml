pragma Singleton
import QtQuick 2.15

// Settings of the user interface that do not depend on the signed-in account.
QtObject {
    id: config
}
