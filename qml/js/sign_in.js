.pragma library
.import "qrc:/js/storage.js" as Storage

// What the sign-in page decides outside of its layout: whether the form can
// be sent, what a failed token request means to the user, and what a
// successful one leaves in the settings.

var FAILURE = {
    "NETWORK": "network",
    "CREDENTIALS": "credentials",
    "UNAVAILABLE": "unavailable"
};

// The texts are sent as typed: blanks count, nothing is trimmed.
function hasCredentials(email, password) {
    return email !== "" && password !== "";
}

// The token endpoint refuses bad credentials with 400 (invalid grant) or 401
// (invalid client); no status at all means the request never got an answer.
// Anything else, a server error or a reply that could not be read, is the
// service's fault, and telling the user the password is wrong would send
// them resetting a good one.
function failureKind(err) {
    if (err.code === 0)
        return FAILURE.NETWORK;
    if (err.code === 400 || err.code === 401)
        return FAILURE.CREDENTIALS;
    return FAILURE.UNAVAILABLE;
}

// Only the refresh token outlives the cache invalidation that follows a
// sign-in; the access token is fetched again on first use.
function storeTokens(refreshToken, accessToken) {
    Storage.setParam("refresh_token", refreshToken);
    Storage.setParam("access_token", accessToken);
    Storage.setParam("csi_token", null);
}
