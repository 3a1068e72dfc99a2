.pragma library

// Which kind of device the program runs on, as the main window says: tests
// give it a window of their own to play a phone. Without a main window the
// program is the desktop one.

function isMobilePlatform(veldo) {
    return veldo.mainWindow !== null && veldo.mainWindow.isMobilePlatform();
}

function isDesktopPlatform(veldo) {
    return veldo.mainWindow === null || veldo.mainWindow.isDesktopPlatform();
}
