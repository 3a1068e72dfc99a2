.pragma library

// Which download the version-update page offers from the update feed's entry
// of this platform. Only a non-empty text counts as a link: a key given empty
// or null would send the user nowhere. The update link wins over the store.

function isLink(value) {
    return typeof value === "string" && value !== "";
}

// The address the download button opens, or "" when the entry has none.
function downloadLink(platformInfo) {
    if (!platformInfo)
        return "";
    if (isLink(platformInfo.update_link))
        return platformInfo.update_link;
    if (isLink(platformInfo.store_link))
        return platformInfo.store_link;
    return "";
}

function hasDownloadLink(platformInfo) {
    return downloadLink(platformInfo) !== "";
}
