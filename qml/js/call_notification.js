.pragma library

// The desktop notification of a ringing incoming call: the caller's contact
// name and picture when the number belongs to a contact, otherwise the name
// the caller gave, or the bare number, over a plain silhouette.

// A white person on a transparent background, 96 x 96.
var SILHOUETTE = "data:image/png;base64," +
    "iVBORw0KGgoAAAANSUhEUgAAAGAAAABgCAQAAABIkb+zAAADEklEQVR42u2bv0+TQRjHv0crDg11aU0rFQ1JTRgwcerI4O4KQxcd" +
    "SNhdYNO/gAlW/g0WEhIWBmIig4kkxh9FG2UR4mBUvg4Ftab33r13974PL9xnbfv08+1z9/a9uxaIRCKRSCQSiRQWlUVRjmEKHcyh" +
    "gzYmcIID7GIbu3ivTqUDm+UbXKaeZTakDZPka1yjmTXWpE1H689byJ8zL237v/w4N1Lok+QGx6Wt/+pXuJdSnyT3WJE2H+iPO+kP" +
    "IlyELqQePEMDSdo+3dQdhed09vwiYw1fvD+Dujpyf/GY55s/99b3rOHVATbwKUAAoKn6ri/168DjIPpedTw6wDH8ChQAKLne5vl0" +
    "YCqYvkctnwCdgAGca/kEmAsYwLlW4TvgM4mPMREswImq5h+AwfQBKEcTnyF0EtDfuZZPgIOAAZxr+QTYDRjAuZZPgO2AAZxrFb4D" +
    "V/leSJ1iJZD+ivuO3dVeD6g+1gPor7vrxzWxOsKCp/6Cj34QCr4vdAl25gq/NwoUfnf6LESRzwfOIhT7hOYsRM5nZPGUMhKJRCKR" +
    "iAfBbyVYRgNtzGIWM7iLGq7jO47wFq+wj30coK9+SofWqTfZ5ZbF3egWu2xK2w6rV9llL+WCpscuHQ81wsq3uJpS/V9W2ZKUr1st" +
    "YMwLnLqEfIlLAeTPWWIpX/126jFvosd2fvrdwPLndPOQLwcZ9zrWWM5Wv8KdDPVJcifddleqb2JW8QLTmX5CAPAGD9RxBgFYwcsc" +
    "9AcR7qtvdk+13l5nGZs56QPT2Aw+FzKduiOnc1j9rC6cSVhdVK3mANt4HbihdtxTxp8gWARgCe8wKRLgEHeU4SzaZhIvCukDk1g0" +
    "PcXYAdbxWUh/wE2VeA5q7sAzUX3j+xs6wBY+CAcAbque/kFTB55K25scEjvAKr5K2wMAbujvjZI78Eja3OyR3IGe2AV0mEOlXfon" +
    "BGATH6XN/3BLaX7YkzSEHkpb27gkBXgibW3joh1CLOOHtPUQ10bvqeo7cNH+tKnx0QfIb5fGDo2PPsCstLGdzyUOMCNtbOfzG6pw" +
    "5TZOQan6AAAAAElFTkSuQmCC";

var DATA_IMAGE = "data:image";

// {title, body, image} for `call` (a `Call` record); `contact` is the
// caller's contact record or undefined. The popup takes bare base64 data: a
// data URI loses its header, any other image text is passed as it is.
function notificationFor(call, contact) {
    var image = contact && contact.avatar ? contact.avatar : SILHOUETTE;
    var body;
    if (contact)
        body = contact.fullName;
    else if (call.callerDisplayName)
        body = call.callerDisplayName;
    else
        body = call.caller;
    if (image.substring(0, DATA_IMAGE.length) === DATA_IMAGE)
        image = image.replace(/data:image\/.*;base64,/, "");
    return {
        "title": qsTranslate("Veldo", "Appel entrant"),
        "body": body,
        "image": image
    };
}

function display(nativeTools, call, contact) {
    var notice = notificationFor(call, contact);
    nativeTools.displayNotification("call", notice.title, notice.body, notice.image);
}
