// Fetches sample users from a public service of random people, for trying
// out lists with made-up data. Its host is a deployment value (`endpoints`,
// read from the importing document's context).

function get_user(number, okCallback, errorCallback) {
    var xhr = new XMLHttpRequest();
    xhr.onreadystatechange = function () {
        if (xhr.readyState !== XMLHttpRequest.DONE)
            return;
        var users;
        if (xhr.status === 200) {
            try {
                users = JSON.parse(xhr.responseText);
            } catch (e) {
                console.warn("Sample users: the reply is not JSON");
            }
        }
        if (users !== undefined)
            okCallback(users);
        else if (errorCallback)
            errorCallback();
    };
    xhr.open("GET", endpoints.sampleUsersRoot + "/api/?results=" + number);
    xhr.send();
}
