import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"

// How a line is drawn (colour, icon, settings pages) and how a profile is named.
TestCase {
    id: testCase

    readonly property var colors: Veldo.theme.phoneIconColors

    function init() {
        Veldo.services.clear();
    }

    function line(uid, category, links, extra) {
        var record = { uid: uid, csi: uid, category: category, subResources: links || [] };
        for (var key in extra)
            record[key] = extra[key];
        return record;
    }

    function test_colourFollowsTheTextOrderOfTheUids_data() {
        return [
            { tag: "model in text order", uids: ["0140", "0150", "0160"] },
            { tag: "model reversed", uids: ["0160", "0150", "0140"] },
            // Text order, not number order: "10" sorts before "9".
            { tag: "text order beats number order", uids: ["9", "10", "0140"] }
        ];
    }
    function test_colourFollowsTheTextOrderOfTheUids(data) {
        Veldo.services.replace(data.uids.map(function (uid) { return line(uid, "landline"); }));
        var sorted = data.uids.slice().sort();
        data.uids.forEach(function (uid) {
            var expected = colors[sorted.indexOf(uid)];
            compare(Veldo.getServiceInfo(uid).color, expected, uid + " by uid");
            compare(Veldo.getServiceInfo(Veldo.services.get(uid)).color, expected, uid + " by record");
        });
    }

    function test_coloursGoRoundWhenLinesOutnumberThem() {
        verify(colors.length >= 2, "the theme has too few line colours for this test");
        var lines = [];
        for (var i = 0; i <= colors.length; i++)
            lines.push(line("line" + i, "landline"));
        Veldo.services.replace(lines);
        compare(Veldo.getServiceInfo("line" + colors.length).color, colors[0]);
        compare(Veldo.getServiceInfo("line1").color, colors[1]);
    }

    function test_iconAndSettings_data() {
        return [
            { tag: "landline with profiles and time rules", record: line("1", "landline", ["profiles", "timerules"]),
              imageName: "phone", settings: ["profile", "sms"] },
            { tag: "mobile with voicemail and blacklist", record: line("2", "mobile", ["voicemails", "blacklist"]),
              imageName: "mobile", settings: ["blacklist", "voicemail"] },
            { tag: "every setting, in page order",
              record: line("3", "landline", ["voicemails", "blacklist", "profiles"], { musicOnHoldId: 0 }),
              imageName: "phone", settings: ["profile", "sms", "blacklist", "holdMusic", "voicemail"] },
            { tag: "other category, nothing offered", record: line("4", "fax", []),
              imageName: "phone", settings: [] },
            // Matched in full: neither "profile" nor "voicemail" is a sub-resource name.
            { tag: "near-miss link names", record: line("5", "mobile", ["profile", "voicemail", "blacklists"]),
              imageName: "mobile", settings: [] }
        ];
    }
    function test_iconAndSettings(data) {
        Veldo.services.replace([data.record]);
        var info = Veldo.getServiceInfo(data.record);
        compare(info.imageName, data.imageName);
        compare(info.image, "qrc:/images/" + data.imageName + ".png");
        compare(info.settings, data.settings);
        compare(info.color, colors[0]);
    }

    function test_unknownLineGetsTheDefaultDescription() {
        Veldo.services.replace([line("0140", "mobile", ["voicemails"])]);
        compare(Veldo.getServiceInfo("0999"), {
                    color: colors[0],
                    image: "qrc:/images/phone.png",
                    imageName: "phone"
                });
    }

    function test_profileNames_data() {
        return [
            { tag: "named", profile: { identifier: "1", name: "Bureau" }, name: "Bureau" },
            { tag: "named default", profile: { identifier: "default", name: "Standard" }, name: "Standard" },
            { tag: "unnamed default", profile: { identifier: "default", name: "" }, name: "Profil par défaut" },
            { tag: "unnamed other", profile: { identifier: "2", name: "" }, name: "(pas de nom)" }
        ];
    }
    function test_profileNames(data) {
        compare(Veldo.getProfileInfo(data.profile), { name: data.name });
    }
}
