import QtQuick 2.15
import QtTest 1.15
import "qrc:/js/manager.js" as ManagerJs
import "recording_transport.js" as Double

TestCase {
    id: testCase

    property var manager: null

    function init() {
        manager = new ManagerJs.Manager(new Double.RecordingTransport(), Double.endpoints);
    }

    function test_construction() {
        compare(manager.rootUrl, Double.endpoints.apiRoot);
        compare(manager.debugUrl, false);
        compare(manager.oauthUrl, Double.endpoints.oauthUrl);
        compare(manager.clientId, "");
        compare(manager.refreshToken, null);
        compare(manager.accessToken, null);

        manager.useDebugUrl(true);
        compare(manager.rootUrl, Double.endpoints.devApiRoot);
        compare(manager.debugUrl, true);
        compare(manager.oauthUrl, Double.endpoints.oauthUrl);
        manager.useDebugUrl(false);
        compare(manager.rootUrl, Double.endpoints.apiRoot);
        compare(manager.debugUrl, false);
    }

    function test_constructionNeedsTransportAndEndpoints() {
        var failures = 0;
        var attempts = [[undefined, Double.endpoints], [new Double.RecordingTransport(), undefined]];
        attempts.forEach(function (args) {
            try {
                new ManagerJs.Manager(args[0], args[1]);
            } catch (e) {
                failures++;
            }
        });
        compare(failures, 2);
    }

    function test_generateParams_data() {
        return [
            { tag: "filter and option", filters: { type: "music_on_hold" }, options: { limit: 10 },
              expected: { "filters[type]": "music_on_hold", "limit": 10 } },
            { tag: "array filter", filters: { ids: ["a", "b"] }, options: undefined,
              expected: { "filters[ids][0]": "a", "filters[ids][1]": "b" } },
            { tag: "array option", filters: undefined, options: { excluded_properties: ["wav_contents"] },
              expected: { "excluded_properties[0]": "wav_contents" } },
            { tag: "texts encoded, others unchanged", filters: { name: "Jean Dupont", n: 3, on: true, none: null },
              options: { q: "a&b=c/é" },
              expected: { "filters[name]": "Jean%20Dupont", "filters[n]": 3, "filters[on]": true,
                          "filters[none]": null, "q": "a%26b%3Dc%2F%C3%A9" } },
            { tag: "unreserved characters kept", filters: { s: "A-z_0.!~*'()" }, options: undefined,
              expected: { "filters[s]": "A-z_0.!~*'()" } },
            { tag: "nothing", filters: undefined, options: undefined, expected: {} },
            { tag: "null arguments", filters: null, options: null, expected: {} },
            { tag: "later name wins", filters: { limit: 1 }, options: { "filters[limit]": 2 },
              expected: { "filters[limit]": 2 } }
        ];
    }

    function test_generateParams(data) {
        var result = manager.generateParams(data.filters, data.options);
        compare(JSON.stringify(result), JSON.stringify(data.expected));
    }

    function test_snakeCaseToCamelCase_data() {
        return [
            { tag: "plain", input: "first_name", expected: "firstName" },
            { tag: "leading underscore", input: "_resource_type", expected: "resourceType" },
            { tag: "three words", input: "presented_number_raw", expected: "presentedNumberRaw" },
            { tag: "digit", input: "line_2_name", expected: "line2Name" },
            { tag: "double underscore", input: "a__b", expected: "a_b" },
            { tag: "trailing underscore", input: "name_", expected: "name_" },
            { tag: "only one leading underscore removed", input: "__links", expected: "Links" },
            { tag: "unchanged", input: "active", expected: "active" },
            { tag: "embedded", input: "_embedded", expected: "embedded" }
        ];
    }

    function test_snakeCaseToCamelCase(data) {
        compare(manager.snakeCaseToCamelCase(data.input), data.expected);
    }

    function test_camelCaseToSnakeCase_data() {
        return [
            { tag: "plain", input: "isPersonal", expected: "is_personal" },
            { tag: "three words", input: "parentBranchUid", expected: "parent_branch_uid" },
            { tag: "leading capital", input: "Name", expected: "_name" },
            { tag: "abbreviation", input: "smsURL", expected: "sms_u_r_l" },
            { tag: "unchanged", input: "zipcode", expected: "zipcode" },
            { tag: "digits kept", input: "line2Name", expected: "line2_name" }
        ];
    }

    function test_camelCaseToSnakeCase(data) {
        compare(manager.camelCaseToSnakeCase(data.input), data.expected);
    }

    function test_buildObjectFromResponse() {
        var numbers = ["0612345678"];
        var response = {
            "first_name": "  Hélène \n",
            "last_name": null,
            "numbers": numbers,
            "_resource_type": "contact",
            "resource_type": "other",
            "unlisted": "dropped"
        };
        var built = manager.buildObjectFromResponse(response,
                                                    ["first_name", "missing_key", "last_name", "numbers",
                                                     "_resource_type", "resource_type"]);
        compare(Object.keys(built), ["firstName", "lastName", "numbers", "resourceType"]);
        compare(built.firstName, "Hélène");
        compare(built.lastName, null);
        verify(built.numbers === numbers, "objects are shared, not copied");
        compare(built.resourceType, "other", "the later key wins");
        verify(!built.hasOwnProperty("unlisted"));
    }

    function test_buildObjectFromResponseIgnoresInheritedNames() {
        var built = manager.buildObjectFromResponse({ "uid": "1" }, ["uid", "constructor", "to_string"]);
        compare(Object.keys(built), ["uid"]);
        compare(Object.keys(manager.buildObjectFromResponse(null, ["uid"])).length, 0);
    }
}
