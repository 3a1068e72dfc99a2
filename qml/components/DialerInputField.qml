import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import "../singletons"
import "../styled_components"
import "../js/dialer.js" as Dialer

// The dialer's number. On the desktop it is a keyboard field that never lets
// its page take the keyboard from it, and the pad edits it where the user left
// the cursor or the selection; elsewhere only the pad edits it, at the end.
// It draws its own cursor, blinking at half the platform's flash period.
StyledTextField {
    id: dialerInputTextField

    property bool desktop: true
    property int customSelectionStart: 0
    property int customSelectionEnd: 0
    property real cursorOpacity: 1
    // The platform's cursor flash period; 0 or less: no blinking.
    property int flashTime: Qt.styleHints.cursorFlashTime
    readonly property bool cursorShown: activeFocus && customSelectionStart === customSelectionEnd
    property alias timer: timer

    function updateSelections() {
        customSelectionStart = Math.min(length, selectionStart);
        customSelectionEnd = Math.min(length, selectionEnd);
    }
    // On the desktop the edit keeps the field's undo history; elsewhere the
    // field is disabled and only shows the number.
    function applyEdit(edit) {
        if (!desktop) {
            text = Dialer.applyEdit(text, edit);
            return;
        }
        if (edit.end > edit.start)
            remove(edit.start, edit.end);
        if (edit.insert !== "")
            insert(edit.start, edit.insert);
        cursorPosition = edit.cursor;
        updateSelections();
    }
    function addKey(key) {
        applyEdit(Dialer.keyEdit(length, customSelectionStart, customSelectionEnd, key, desktop));
    }
    function removeKey() {
        applyEdit(Dialer.backspaceEdit(length, customSelectionStart, customSelectionEnd, desktop));
    }
    function clearKeys() {
        text = "";
    }
    function showCursor() {
        cursorOpacity = 1;
    }

    objectName: "dialerInputTextField"
    font.pixelSize: Veldo.theme.dialerKeyFontPixelSize
    horizontalAlignment: TextInput.AlignHCenter
    color: "black"
    Material.accent: Veldo.theme.buttonBackgroundColor
    selectByMouse: true
    inputMethodHints: Qt.ImhDialableCharactersOnly
    validator: RegularExpressionValidator {
        regularExpression: Dialer.NUMBER_VALIDATOR
    }
    focus: desktop
    enabled: desktop

    onSelectionStartChanged: {
        if (activeFocus)
            updateSelections();
    }
    onSelectionEndChanged: {
        if (activeFocus)
            updateSelections();
    }
    // Within its page only: the window's dialogs keep the keyboard they take.
    onFocusChanged: {
        if (!focus && desktop)
            focus = true;
    }
    onCursorPositionChanged: {
        showCursor();
        if (timer.running)
            timer.restart();
    }

    cursorDelegate: Rectangle {
        id: cursor
        objectName: "cursor"
        width: 2
        color: Veldo.theme.buttonBackgroundColor
        visible: dialerInputTextField.cursorShown
        opacity: dialerInputTextField.cursorOpacity
    }

    // No timer where the platform does not blink: the cursor then stays on.
    Timer {
        id: timer
        objectName: "timer"
        interval: Math.max(1, dialerInputTextField.flashTime / 2)
        repeat: true
        running: dialerInputTextField.activeFocus && dialerInputTextField.flashTime > 0
        onTriggered: dialerInputTextField.cursorOpacity = dialerInputTextField.cursorOpacity === 0 ? 1 : 0
        onRunningChanged: dialerInputTextField.showCursor()
    }
}
