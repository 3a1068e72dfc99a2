.pragma library

// Enough of a secret (a token) to tell two apart in a log, not enough to use one.
function maskSecret(secret) {
    if (secret === undefined || secret === null || secret === "")
        return "<none>";
    return String(secret).substring(0, 4) + "…";
}
