.pragma library
.import "qrc:/js/promise.js" as Promise
.import "qrc:/js/promise_proxy.js" as PromiseProxy
.import "qrc:/js/storage.js" as Storage
.import "qrc:/js/secrets.js" as Secrets

// The client of the operator's web service: one HTTP exchange per request
// (getGenericUrlPromise), OAuth2 tokens (login, renewAccessToken), the
// authorised call every operation goes through (getManagerEndpointPromise),
// and one method per web-service operation, each returning a Promise.
//
// A library module cannot see the engine's context properties, so whoever
// creates the Manager hands it the native HTTP transport (`httpTransport`) and
// the deployment endpoints (`endpoints`); the application state does:
//     manager = new ManagerJs.Manager(httpTransport, endpoints)

var USER_AGENT = "OrbiqV2";
var DEFAULT_TIMEOUT = 30000;
var DIRECTORY_TIMEOUT = 45000;
var ACCESS_TOKEN_VALIDITY = 3600;
var TOKEN_ENDPOINT = "/token.php";
var TOKEN_PROXY_NAME = "callOauth2Endpoint";
// Domains from which the CTI session token may be used, when the caller names none.
var DEFAULT_DOMAIN_MASK = "*.veldo.example";

function Manager(transport, endpoints) {
    if (!transport || typeof transport.send !== "function")
        throw new TypeError("Manager needs the HTTP transport");
    if (!endpoints)
        throw new TypeError("Manager needs the deployment endpoints");
    this.transport = transport;
    this.endpoints = endpoints;
    this.useDebugUrl(false);
    this.oauthUrl = endpoints.oauthUrl;
    this.clientId = "";
    this.clientSecret = "";
    this.refreshToken = null;
    this.accessToken = null;
    this.debug = false;
    this.promiseProxyManager = new PromiseProxy.PromiseProxyManager();
    // Counts the sessions ended: a reply to a request of an ended session
    // reaches nobody, so that nothing of a signed-out account comes back.
    this.sessionEpoch = 0;
    // Called when the token endpoint refuses the refresh grant: the session
    // is over and the user must sign in again.
    this.onRefreshRefused = null;
}

// Forgets the tokens; every request still under way fails with SESSION_ENDED
// when it settles, whatever the service answered.
Manager.prototype.endSession = function () {
    this.sessionEpoch += 1;
    this.refreshToken = null;
    this.accessToken = null;
    this.promiseProxyManager.forgetAll();
};

var SESSION_ENDED = {
    "code": 0,
    "message": "Session ended"
};

Manager.prototype.useDebugUrl = function (debug) {
    if (debug) {
        this.debugUrl = true;
        this.rootUrl = this.endpoints.devApiRoot;
    } else {
        this.rootUrl = this.endpoints.apiRoot;
        this.debugUrl = false;
    }
};

// ---------------------------------------------------------------------------
// Helpers

// Percent-encodes texts; numbers, booleans, null and objects pass unchanged.
function encodeValue(value) {
    return typeof value === "string" ? encodeURIComponent(value) : value;
}

// A path segment taken from an argument. Encoded, so that an identifier
// holding "/", "?" or "#" cannot reach another resource.
function segment(value) {
    return encodeURIComponent(String(value));
}

// Names and values as they stand: callers that need encoding go through
// generateParams (or encode themselves, as the token request does).
function formText(params) {
    var pairs = [];
    if (params !== undefined && params !== null) {
        for (var name in params)
            pairs.push(name + "=" + params[name]);
    }
    return pairs.join("&");
}

function utf8Length(text) {
    var length = 0;
    for (var i = 0; i < text.length; i++) {
        var c = text.charCodeAt(i);
        if (c < 0x80) {
            length += 1;
        } else if (c < 0x800) {
            length += 2;
        } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.length
                   && text.charCodeAt(i + 1) >= 0xDC00 && text.charCodeAt(i + 1) <= 0xDFFF) {
            length += 4;
            i++;
        } else {
            length += 3;
        }
    }
    return length;
}

// A failure as callers that did not ask for the plain object see it. The code
// rides along so that code inside this module can tell a refused token apart.
function errorFrom(error) {
    var e = new Error("[" + error.code + "] " + error.message);
    e.code = error.code;
    return e;
}

function errorOf(reply) {
    var reason = reply.headers ? reply.headers["x-status-reason"] : undefined;
    var message;
    if (reason)
        message = reason;
    else if (reply.timedOut)
        message = "Timeout Request";
    else if (reply.status === 0)
        message = "Network error";
    else
        message = reply.statusText;
    return {
        "code": reply.status,
        "message": message
    };
}

// ---------------------------------------------------------------------------
// Request core

Manager.prototype.getGenericUrlPromise = function (params) {
    var self = this;
    return new Promise.Promise(function (resolve, reject) {
        var url = params.url;
        var method = params.method !== undefined ? params.method : "GET";
        if (params.json === undefined)
            params.json = true;
        if (params.jsonResponse === undefined)
            params.jsonResponse = true;
        if (params.errorObject === undefined)
            params.errorObject = false;

        var sendsBody = method === "POST" || method === "PUT";
        var content;
        var contentType;
        if (sendsBody && params.json && params.params !== undefined) {
            content = JSON.stringify(params.params);
            contentType = "application/json";
        } else {
            content = formText(params.params);
            contentType = "application/x-www-form-urlencoded";
        }
        if (method === "GET" && content !== "")
            url += (String(url).indexOf("?") === -1 ? "?" : "&") + content;

        if (self.debug)
            console.debug("[Manager WS] Sending " + method + " to " + url);

        var headers = [];
        if (params.headers !== undefined && params.headers !== null) {
            for (var name in params.headers)
                headers.push([name, String(params.headers[name])]);
        }
        headers.push(["User-Agent", USER_AGENT]);
        if (sendsBody) {
            headers.push(["Content-type", contentType]);
            headers.push(["Content-length", String(utf8Length(content))]);
        }

        var timeout = params.timeout !== undefined ? params.timeout : DEFAULT_TIMEOUT;
        var body = method === "GET" ? "" : content;

        self.transport.send(method, url, headers, body, timeout, function (reply) {
            var error;
            if (reply.status === 200) {
                var text = reply.body;
                if (text === "" || text === undefined || text === null) {
                    resolve("");
                    return;
                }
                if (!params.jsonResponse) {
                    resolve(text);
                    return;
                }
                var parsed;
                var parsedOk = false;
                try {
                    parsed = JSON.parse(text);
                    parsedOk = true;
                } catch (e) {
                    parsedOk = false;
                }
                if (parsedOk) {
                    resolve(parsed);
                    return;
                }
                error = {
                    "code": 500,
                    "message": "JSON Parse error: " + text
                };
            } else {
                error = errorOf(reply);
            }
            reject(params.errorObject ? error : errorFrom(error));
        });
    });
};

// ---------------------------------------------------------------------------
// Query parameters and keys

Manager.prototype.generateParams = function (filters, options) {
    var result = {};
    var k;
    var i;
    if (filters !== undefined && filters !== null) {
        for (k in filters) {
            if (Array.isArray(filters[k])) {
                for (i = 0; i < filters[k].length; i++)
                    result["filters[" + k + "][" + i + "]"] = encodeValue(filters[k][i]);
            } else {
                result["filters[" + k + "]"] = encodeValue(filters[k]);
            }
        }
    }
    if (options !== undefined && options !== null) {
        for (k in options) {
            if (Array.isArray(options[k])) {
                for (i = 0; i < options[k].length; i++)
                    result[k + "[" + i + "]"] = encodeValue(options[k][i]);
            } else {
                result[k] = encodeValue(options[k]);
            }
        }
    }
    return result;
};

Manager.prototype.snakeCaseToCamelCase = function (text) {
    return text.replace(/^_/, "").replace(/_(\w)/g, function (match, next) {
        return next.toUpperCase();
    });
};

Manager.prototype.camelCaseToSnakeCase = function (text) {
    return text.replace(/([A-Z])/g, function (match, capital) {
        return "_" + capital.toLowerCase();
    });
};

Manager.prototype.buildObjectFromResponse = function (response, keys) {
    var result = {};
    if (response === undefined || response === null)
        return result;
    for (var i = 0; i < keys.length; i++) {
        var key = keys[i];
        if (!Object.prototype.hasOwnProperty.call(response, key))
            continue;
        var value = response[key];
        result[this.snakeCaseToCamelCase(key)] = typeof value === "string" ? value.trim() : value;
    }
    return result;
};

// ---------------------------------------------------------------------------
// OAuth2 tokens

// One token exchange with the OAuth2 endpoint; the outcome goes to
// params.callback(err, reply). Renewals (refresh grant) started while one is
// under way join it. A sign-in never joins anything, nor does a renewal join
// a sign-in: each carries its own credentials, and a reply obtained with
// other credentials would belong to another session.
Manager.prototype.callOauth2Endpoint = function (params) {
    var grant = params.params ? params.params.grant_type : undefined;
    var proxy;
    if (grant === "refresh_token") {
        proxy = this.promiseProxyManager.createOrUpdateProxy(TOKEN_PROXY_NAME, params.callback, this);
        if (proxy.promise)
            return;
    } else {
        proxy = new PromiseProxy.PromiseProxy();
        if (params.callback)
            proxy.addCallback(params.callback, this);
    }

    console.debug("Renewing access token");
    params.url = this.oauthUrl + "/" + params.endpoint;
    params.json = false;
    params.errorObject = true;
    for (var name in params.params)
        params.params[name] = encodeValue(params.params[name]);

    proxy.promise = this.getGenericUrlPromise(params);
    proxy.promise.then(function (reply) {
        // Storing or using an undefined token would only trade this failure
        // for a later, harder to read refusal from the service.
        if (!reply || typeof reply !== "object" || typeof reply.access_token !== "string" || reply.access_token === "") {
            proxy.end({
                "code": 500,
                "message": "No access token in reply"
            });
            return;
        }
        proxy.end(null, reply);
    }, function (err) {
        proxy.end(err);
    });
};

Manager.prototype.login = function (username, password, userCallback) {
    var self = this;
    this.callOauth2Endpoint({
        "endpoint": TOKEN_ENDPOINT,
        "method": "POST",
        "params": {
            "client_id": this.clientId,
            "client_secret": this.clientSecret,
            "grant_type": "password",
            "password": password,
            "username": username
        },
        "callback": function (err, data) {
            if (!err) {
                self.refreshToken = data.refresh_token;
                self.accessToken = data.access_token;
            }
            if (typeof userCallback === "function")
                userCallback(err, data);
        }
    });
};

Manager.prototype.renewAccessToken = function (userCallback) {
    var self = this;
    var epoch = this.sessionEpoch;
    if (!this.refreshToken) {
        if (typeof userCallback === "function") {
            userCallback({
                "code": 401,
                "message": "No refresh token"
            });
        }
        return false;
    }
    this.callOauth2Endpoint({
        "endpoint": TOKEN_ENDPOINT,
        "method": "POST",
        "params": {
            "client_id": this.clientId,
            "client_secret": this.clientSecret,
            "grant_type": "refresh_token",
            "refresh_token": this.refreshToken
        },
        "callback": function (err, data) {
            if (self.sessionEpoch !== epoch) {
                if (typeof userCallback === "function")
                    userCallback(SESSION_ENDED);
                return;
            }
            // The token endpoint answered and said no (a network failure or
            // a server error is not a refusal): this session cannot go on.
            var refused = err && (err.code === 400 || err.code === 401);
            if (typeof userCallback === "function") {
                if (err)
                    userCallback(err);
                else
                    userCallback(null, data.access_token);
            }
            if (refused && typeof self.onRefreshRefused === "function")
                self.onRefreshRefused(err);
        }
    });
    return true;
};

// The stored access token while it is fresh, else a renewed one (written back
// to the settings); the outcome goes to callback(err, token).
Manager.prototype.obtainAccessToken = function (callback) {
    var token = Storage.getParam("access_token", null, ACCESS_TOKEN_VALIDITY);
    if (token !== null) {
        callback(null, token);
        return;
    }
    this.renewAccessToken(function (err, newToken) {
        if (err) {
            console.warn(err.code + ": " + err.message);
            callback(err);
            return;
        }
        Storage.setParam("access_token", newToken);
        callback(null, newToken);
    });
};

Manager.prototype.getManagerEndpointPromise = function (params) {
    var self = this;
    var epoch = this.sessionEpoch;
    var ended = function () {
        return self.sessionEpoch !== epoch;
    };
    var settleToken;
    var tokenPromise = new Promise.Promise(function (resolve, reject) {
        settleToken = function (err, token) {
            if (err)
                reject(errorFrom(err));
            else
                resolve(token);
        };
    });
    var result = tokenPromise.then(function (token) {
        if (ended())
            throw errorFrom(SESSION_ENDED);
        if (self.accessToken === undefined || self.accessToken !== token)
            console.debug("AccessToken: " + Secrets.maskSecret(token));
        self.accessToken = token;
        if (token === null || token === undefined)
            throw errorFrom({
                "code": 401,
                "message": "No access token"
            });
        params.url = params.url ? params.url : self.rootUrl + params.endpoint;
        params.headers = {
            "Authorization": "Bearer " + token
        };
        return self.getGenericUrlPromise(params).then(function (reply) {
            if (ended())
                throw errorFrom(SESSION_ENDED);
            return reply;
        }, function (err) {
            if (ended())
                throw errorFrom(SESSION_ENDED);
            // The service no longer takes this token (revoked, or the account
            // changed): forget it so that the next call renews it, unless a
            // renewal has already replaced it.
            if (err && err.code === 401 && Storage.getParam("access_token") === token)
                Storage.removeParam("access_token");
            throw err;
        });
    });
    this.obtainAccessToken(settleToken);
    return result;
};

// ---------------------------------------------------------------------------
// Operations on lines

function read(manager, endpoint, params, timeout) {
    var description = {
        "endpoint": endpoint,
        "params": params
    };
    if (timeout !== undefined)
        description.timeout = timeout;
    return manager.getManagerEndpointPromise(description);
}

function write(manager, method, endpoint, params, timeout) {
    var description = {
        "endpoint": endpoint,
        "method": method,
        "params": params
    };
    if (timeout !== undefined)
        description.timeout = timeout;
    return manager.getManagerEndpointPromise(description);
}

function servicePath(csi) {
    return "/services/" + segment(csi);
}

function voicemailMessagesPath(csi, voicemail, messageType) {
    return servicePath(csi) + "/voicemails/" + segment(voicemail) + "/" + segment(messageType);
}

Manager.prototype.getServicesPromise = function (params) {
    return read(this, "/services", params);
};

Manager.prototype.getServicePromise = function (csi, params) {
    return read(this, servicePath(csi), params);
};

Manager.prototype.updateServicePromise = function (csi, params) {
    return write(this, "POST", servicePath(csi), params);
};

Manager.prototype.getServiceProfilesPromise = function (csi, params) {
    return read(this, servicePath(csi) + "/profiles", params);
};

Manager.prototype.createServiceProfilePromise = function (csi, params) {
    return write(this, "POST", servicePath(csi) + "/profiles", params);
};

Manager.prototype.updateServiceProfilePromise = function (csi, profileId, params) {
    return write(this, "POST", servicePath(csi) + "/profiles/" + segment(profileId), params);
};

Manager.prototype.deleteServiceProfilePromise = function (csi, profileId, params) {
    return write(this, "DELETE", servicePath(csi) + "/profiles/" + segment(profileId), params);
};

Manager.prototype.getServiceTimeRulesPromise = function (csi, params) {
    return read(this, servicePath(csi) + "/timerules", params);
};

Manager.prototype.createServiceTimeRulePromise = function (csi, params) {
    return write(this, "POST", servicePath(csi) + "/timerules", params);
};

Manager.prototype.updateServiceTimeRulePromise = function (csi, timeRuleId, params) {
    return write(this, "POST", servicePath(csi) + "/timerules/" + segment(timeRuleId), params);
};

Manager.prototype.deleteServiceTimeRulePromise = function (csi, timeRuleId, params) {
    return write(this, "DELETE", servicePath(csi) + "/timerules/" + segment(timeRuleId), params);
};

Manager.prototype.getServiceBlacklistedNumbersPromise = function (csi, params) {
    return read(this, servicePath(csi) + "/blacklist", params);
};

Manager.prototype.setServiceBlacklistedNumbersPromise = function (csi, params) {
    return write(this, "POST", servicePath(csi) + "/blacklist", params);
};

Manager.prototype.getAudioFilesListPromise = function (params) {
    return read(this, "/audio_files?filters[type]=music_on_hold", params);
};

Manager.prototype.getAudioFileListPromise = function (id, params) {
    return read(this, "/audio_files/" + segment(id) + "?filters[type]=music_on_hold", params);
};

Manager.prototype.getAvailableAudioFileListPromise = function (csi, type, params) {
    return read(this, servicePath(csi) + "/voicemails/default/" + segment(type), params);
};

Manager.prototype.setServicesAudioFilePromise = function (csi, params) {
    return write(this, "POST", servicePath(csi), params);
};

Manager.prototype.getServicesVoicemailsConfPromise = function (csi, params) {
    return read(this, servicePath(csi) + "/voicemails/default", params);
};

Manager.prototype.setServicesVoicemailsConfPromise = function (csi, params) {
    return write(this, "POST", servicePath(csi) + "/voicemails/default", params);
};

Manager.prototype.getServiceVoicemailMessages = function (csi, voicemail, messageType, params) {
    return read(this, voicemailMessagesPath(csi, voicemail, messageType), params);
};

Manager.prototype.getServiceVoicemailMessage = function (csi, voicemail, messageType, messageNumber, params) {
    return read(this, voicemailMessagesPath(csi, voicemail, messageType) + "/" + segment(messageNumber), params);
};

Manager.prototype.updateServiceVoicemailMessage = function (csi, voicemail, messageType, messageNumber, params) {
    return write(this, "POST", voicemailMessagesPath(csi, voicemail, messageType) + "/" + segment(messageNumber),
                 params);
};

Manager.prototype.deleteServiceVoicemailMessage = function (csi, voicemail, messageType, messageNumber, params) {
    return write(this, "DELETE", voicemailMessagesPath(csi, voicemail, messageType) + "/" + segment(messageNumber),
                 params);
};

Manager.prototype.sendSms = function (csi, params) {
    return write(this, "POST", servicePath(csi) + "/send_sms", params);
};

Manager.prototype.servicesSendSmsPromise = function (csi, params) {
    return write(this, "POST", servicePath(csi) + "/send_sms", params);
};

Manager.prototype.createServiceConference = function (csi, params) {
    return write(this, "POST", servicePath(csi) + "/scheduled_conferences", params);
};

Manager.prototype.getServiceStats = function (csi, params) {
    return read(this, servicePath(csi) + "/usage_stats", params);
};

Manager.prototype.getCsiTokenPromise = function (csi, params) {
    if (params === undefined || params === null)
        params = {};
    if (params.domain_masks === undefined)
        params.domain_masks = DEFAULT_DOMAIN_MASK;
    return write(this, "POST", servicePath(csi) + "/csi_token", params);
};

Manager.prototype.updateServiceFirebase = function (csi, params) {
    return write(this, "POST", servicePath(csi) + "/cti_plugins/firebase", params);
};

Manager.prototype.updateServiceFirebaseParameter = function (csi, parameter, params) {
    return write(this, "POST", servicePath(csi) + "/cti_plugins/firebase/parameters/" + segment(parameter), params);
};

Manager.prototype.addServiceFirebaseToken = function (csi, token) {
    return this.updateServiceFirebaseParameter(csi, "token", {
        "action": "add",
        "value": token
    });
};

Manager.prototype.delServiceFirebaseToken = function (csi, token) {
    return this.updateServiceFirebaseParameter(csi, "token", {
        "action": "delete",
        "value": token
    });
};

// ---------------------------------------------------------------------------
// Operations on the account, the directory, the call history and the metrics

function contactPath(uid) {
    return "/directory_contacts/" + segment(uid);
}

function branchPath(uid) {
    return "/directory_branches/" + segment(uid);
}

Manager.prototype.getMePromise = function (params) {
    return read(this, "/me", params);
};

Manager.prototype.getCustomerPromise = function (params) {
    return read(this, "/customer", params);
};

Manager.prototype.getDirectoryContactPromise = function (uid, params) {
    return read(this, contactPath(uid), params, DIRECTORY_TIMEOUT);
};

Manager.prototype.createDirectoryContactPromise = function (branchUid, params) {
    return write(this, "POST", branchPath(branchUid) + "/contacts", params);
};

Manager.prototype.updateDirectoryContactPromise = function (uid, params) {
    return write(this, "POST", contactPath(uid), params);
};

Manager.prototype.deleteDirectoryContactPromise = function (uid, params) {
    return write(this, "DELETE", contactPath(uid), params);
};

Manager.prototype.getFullDirectoryContactsPromise = function (params) {
    return read(this, "/directory_contacts", params, DIRECTORY_TIMEOUT);
};

Manager.prototype.getFullDirectoryBranchesPromise = function (params) {
    return read(this, "/directory_branches", params, DIRECTORY_TIMEOUT);
};

Manager.prototype.getDirectoryBranchPromise = function (uid, params) {
    return read(this, branchPath(uid), params);
};

Manager.prototype.createDirectoryBranchPromise = function (parentUid, params) {
    return write(this, "POST", branchPath(parentUid) + "/sub_branches", params);
};

Manager.prototype.updateDirectoryBranchPromise = function (uid, params) {
    return write(this, "POST", branchPath(uid), params);
};

Manager.prototype.deleteDirectoryBranchPromise = function (uid, params) {
    return write(this, "DELETE", branchPath(uid), params);
};

Manager.prototype.getDirectorySubBranchesPromise = function (uid, params) {
    return read(this, branchPath(uid) + "/sub_branches", params, DEFAULT_TIMEOUT);
};

// The whole tree below a branch as one flat list: the direct sub-branches in
// reply order, then each child's own flattened sub-tree, in the order the
// children were listed. Each branch gets `path`, the dotted identifiers from
// the starting branch (behind parentUid when given) down to the branch.
Manager.prototype.getDirectoryRecursiveSubBranchesPromise = function (uid, parentUid, params) {
    var self = this;
    return read(this, branchPath(uid) + "/sub_branches", params, DIRECTORY_TIMEOUT).then(function (reply) {
        if (!reply || typeof reply !== "object" || reply._embedded === undefined)
            return reply;
        var prefix = parentUid !== undefined && parentUid !== null ? parentUid + "." + uid : String(uid);
        var branches = (reply._embedded && reply._embedded.DirectoryBranch) || [];
        var children = branches.map(function (branch) {
            branch.path = prefix + "." + branch.uid;
            return self.getDirectoryRecursiveSubBranchesPromise(branch.uid, prefix, params);
        });
        return Promise.Promise.all(children).then(function (results) {
            var list = branches.slice();
            results.forEach(function (child) {
                if (child && child._embedded && child._embedded.DirectoryBranch)
                    list = list.concat(child._embedded.DirectoryBranch);
            });
            return {
                "_embedded": {
                    "DirectoryBranch": list
                }
            };
        });
    });
};

Manager.prototype.getDirectoryBranchSubBranchesDiffPromise = function (uid, params) {
    return read(this, branchPath(uid) + "/sub_branches_diff", params, DIRECTORY_TIMEOUT);
};

Manager.prototype.getDirectoryBranchContactsDiffPromise = function (uid, params) {
    return read(this, branchPath(uid) + "/contacts_diff", params, DIRECTORY_TIMEOUT);
};

Manager.prototype.getIncomingCallDetailsPromise = function (params) {
    return read(this, "/incoming_call_detail", params);
};

Manager.prototype.getOutgoingCallDetailsPromise = function (params) {
    return read(this, "/outgoing_call_detail", params);
};

// Both lists are asked for at once; the result is [incoming, outgoing]
// whichever reply comes first.
Manager.prototype.getCallDetailsPromise = function (params) {
    var incoming = this.getIncomingCallDetailsPromise(params);
    var outgoing = this.getOutgoingCallDetailsPromise(params);
    return Promise.Promise.all([incoming, outgoing]);
};

Manager.prototype.getMetrics = function (params) {
    return read(this, "/metrics", params);
};

Manager.prototype.sendCallReports = function (params) {
    return write(this, "POST", "/call_reports", params);
};
