.pragma library
.import "qrc:/js/diacritics.js" as Diacritics

// What the contact view computes: the search filter, the description of each
// filter that the list model runs natively, and the highlighted texts of a
// search result. `view` is a ContactDelegateModel; `branchNameOf(uid)` gives
// the shown name of a directory branch.

var SEARCHED_ALWAYS = ["fullName", "numbers.number"];
var SEARCHED_WITH_ALL_FIELDS = ["job", "company", "address", "city"];
var HIGHLIGHT_END = "</b></font>";
// What the filters read of every contact, read ahead by the list of contacts.
var PREPARED_FIELDS = ["fullName", "numbers.number", "numbers", "email", "job", "company", "address", "city",
                       "branchUid", "uid"];

function removeDiacritics(str) {
    return Diacritics.removeDiacritics(str);
}

function escapeRegExp(text) {
    return text.replace(/[\-\[\]{}()*+?.,\\\^$|#\s]/g, "\\$&");
}

function isRegExp(value) {
    return Object.prototype.toString.call(value) === "[object RegExp]";
}

// The case-insensitive pattern that matches `text` literally; it remembers
// the text, so the native filter can compare texts instead of running it.
function literalPattern(text) {
    var pattern = new RegExp(escapeRegExp(text), "i");
    pattern.literalText = text;
    return pattern;
}

// What a search requires and looks at, in the order it looks.
function searchedFields(view) {
    var fields = SEARCHED_ALWAYS.slice();
    if (view.emailNeeded || view.searchAllFields)
        fields.push("email");
    if (view.searchAllFields)
        fields = fields.concat(SEARCHED_WITH_ALL_FIELDS);
    return fields;
}

function hasNumbers(item) {
    return !(!item.numbers || item.numbers.length === 0);
}

function acceptsSearch(view, item, branchNameOf) {
    var pattern = view.searchRegex;
    if (pattern === undefined)
        return false;
    if (view.phoneNeeded && !hasNumbers(item))
        return false;
    if (view.emailNeeded && !item.email)
        return false;
    var texts = [item.fullName];
    if (Array.isArray(item.numbers)) {
        for (var i = 0; i < item.numbers.length; i++)
            texts.push(item.numbers[i].number);
    }
    if (view.emailNeeded || view.searchAllFields)
        texts.push(item.email);
    if (view.searchAllFields) {
        texts.push(item.job, item.company, item.address, item.city);
        texts.push(branchNameOf(item.branchUid));
    }
    for (var j = 0; j < texts.length; j++) {
        if (!texts[j])
            continue;
        pattern.lastIndex = 0;
        if (pattern.test(removeDiacritics(String(texts[j]))))
            return true;
    }
    return false;
}

// The native description of the search filter (see the list model's RowFilter).
function searchDescription(view, branchNames) {
    var pattern = view.searchRegex;
    if (pattern === undefined)
        return {
            "kind": "none"
        };
    var description = {
        "kind": "search",
        "fields": searchedFields(view),
        "required": []
    };
    if (view.phoneNeeded)
        description.required.push("numbers");
    if (view.emailNeeded)
        description.required.push("email");
    if (view.searchAllFields) {
        description.lookupField = "branchUid";
        description.lookupTexts = branchNames();
    }
    if (isRegExp(pattern) && pattern.literalText !== undefined) {
        description.text = pattern.literalText;
    } else {
        var regex = isRegExp(pattern) ? pattern : new RegExp(String(pattern));
        description.regex = {
            "source": regex.source,
            "ignoreCase": regex.ignoreCase,
            "multiline": regex.multiline
        };
    }
    return description;
}

// Text from the directory, made safe to show in a rich-text label.
function escapeHtml(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        .replace(/"/g, "&quot;").replace(/'/g, "&#39;").replace(/\n/g, "<br>");
}

// `stored` without its diacritics, and for each code unit of that text the
// index of the stored code unit it comes from.
function foldWithOrigins(stored) {
    var letters = Diacritics.map();
    var text = "";
    var origins = [];
    for (var i = 0; i < stored.length; i++) {
        var ch = stored[i];
        var base = ch.charCodeAt(0) > 0x7E ? letters[ch] : undefined;
        var piece = base !== undefined ? base : ch;
        text += piece;
        for (var k = 0; k < piece.length; k++)
            origins.push(i);
    }
    return {
        "text": text,
        "origins": origins
    };
}

// `stored` escaped, with its last match of `whole` (a pattern of three
// groups, tested on the text without diacritics) in bold and in `colour`;
// the match covers whole stored characters. Null when it does not match.
function highlight(stored, whole, colour) {
    var folded = foldWithOrigins(stored);
    var match = whole.exec(folded.text);
    if (!match)
        return null;
    var from = match[1].length;
    var to = folded.text.length - match[3].length;
    var start = from < folded.origins.length ? folded.origins[from] : stored.length;
    var end = to > 0 ? folded.origins[to - 1] + 1 : 0;
    return escapeHtml(stored.substring(0, start)) + "<font color='" + colour + "'><b>"
            + escapeHtml(stored.substring(start, end)) + HIGHLIGHT_END + escapeHtml(stored.substring(end));
}

function getMatchInfo(view, item, searchText, params, branchNameOf) {
    var numbers = Array.isArray(item.numbers) ? item.numbers : [];
    var first = numbers.length > 0 && numbers[0] && numbers[0].number ? String(numbers[0].number) : "";
    var fullName = item.fullName ? String(item.fullName) : "";
    var result = {
        "matchText": escapeHtml(first),
        "nameText": escapeHtml(fullName),
        "number": first
    };
    if (!searchText)
        return result;
    var escaped = escapeRegExp(removeDiacritics(String(searchText)));
    var plain = new RegExp(escaped, "i");
    var whole = new RegExp("^([\\s\\S]*)(" + escaped + ")([\\s\\S]*)$", "i");
    var colour = params && params.color !== undefined ? String(params.color) : "#000000";

    var numberMatched = false;
    for (var i = 0; i < numbers.length && !numberMatched; i++) {
        var number = numbers[i] && numbers[i].number ? String(numbers[i].number) : "";
        if (number && plain.test(number)) {
            var marked = highlight(number, whole, colour);
            if (marked !== null) {
                result.number = number;
                result.matchText = marked;
                numberMatched = true;
            }
        }
    }
    if (!numberMatched) {
        var candidates = [];
        if ((params && params.includeEmail !== undefined) || view.searchAllFields)
            candidates.push(item.email);
        if (view.searchAllFields)
            candidates.push(item.job, item.company, item.address, item.city, branchNameOf(item.branchUid));
        for (var j = 0; j < candidates.length; j++) {
            if (!candidates[j])
                continue;
            var found = highlight(String(candidates[j]), whole, colour);
            if (found !== null) {
                result.matchText = found;
                break;
            }
        }
    }
    var name = fullName ? highlight(fullName, whole, colour) : null;
    if (name !== null)
        result.nameText = name;
    return result;
}
