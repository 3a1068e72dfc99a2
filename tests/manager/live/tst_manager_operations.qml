import QtQuick 2.15

// Every web-service operation of the client, sent to the fake operator: the
// method, path, query and body that reach it, and a successful reply. The rows
// run in order and share `ctx`, so that later rows work on what earlier ones
// created (a profile, a time rule, a branch, a contact).
ManagerLiveCase {
    id: testCase

    name: "ManagerOperations"

    // The lines of the demo account, flattened from the services reply.
    function linesOf(reply) {
        var lines = [];
        for (var kind in reply._embedded)
            lines = lines.concat(reply._embedded[kind]);
        return lines;
    }

    function pickLine(lines, wanted, predicate) {
        for (var i = 0; i < lines.length; i++) {
            if (predicate(lines[i]))
                return lines[i].csi;
        }
        fail("the demo account has no " + wanted + " line");
    }

    function hasFeature(line, feature) {
        return (line.features || []).indexOf(feature) !== -1;
    }

    function operations() {
        var ln = function (ctx) { return "/services/" + ctx.line; };
        var conference = {
            attendee_emails: ["lea.martin@example.com"], conference_code: "4821", description: "Point hebdo",
            end_datetime: "2026-12-14 11:00:00", ics_data: "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n",
            start_datetime: "2026-12-14 10:00:00", summary: "Réunion d'équipe"
        };
        var report = {
            reports: [{ call_id: "cdr-1", start_time: 1797066840, end_time: 1797066900, caller: "0111043400",
                        callee: "0172245133", call_direction: "in", report_type: "spam" }]
        };
        return [
            { op: "getServicesPromise", call: function (m) { return m.getServicesPromise({ localized_numbers: 1 }); },
              method: "GET", path: function () { return "/services"; }, query: "localized_numbers=1",
              keep: function (reply, ctx) {
                  var lines = linesOf(reply);
                  ctx.line = pickLine(lines, "landline with profiles and blacklist", function (l) {
                      return l._links.profiles && l._links.blacklist && l._links.voicemails;
                  });
                  ctx.ctiLine = pickLine(lines, "centrex", function (l) { return hasFeature(l, "centrex"); });
                  ctx.smsLine = pickLine(lines, "SMS", function (l) { return hasFeature(l, "sms"); });
                  ctx.mohLine = pickLine(lines, "music on hold", function (l) { return l.music_on_hold_id !== undefined; });
              } },
            { op: "getServicePromise", call: function (m, ctx) { return m.getServicePromise(ctx.line, { localized_numbers: 1 }); },
              method: "GET", path: ln, query: "localized_numbers=1" },
            { op: "updateServicePromise", call: function (m, ctx) { return m.updateServicePromise(ctx.smsLine, { sms_from: "Horizon" }); },
              method: "POST", path: function (ctx) { return "/services/" + ctx.smsLine; }, body: { sms_from: "Horizon" } },
            { op: "getServiceProfilesPromise",
              call: function (m, ctx) { return m.getServiceProfilesPromise(ctx.line, { localized_numbers: 1 }); },
              method: "GET", path: function (ctx) { return ln(ctx) + "/profiles"; }, query: "localized_numbers=1" },
            { op: "createServiceProfilePromise",
              call: function (m, ctx) { return m.createServiceProfilePromise(ctx.line, { name: "Réunion" }); },
              method: "POST", path: function (ctx) { return ln(ctx) + "/profiles"; }, body: { name: "Réunion" },
              keep: function (reply, ctx) { ctx.profileId = reply.identifier; } },
            { op: "updateServiceProfilePromise",
              call: function (m, ctx) { return m.updateServiceProfilePromise(ctx.line, ctx.profileId, { forced: true }); },
              method: "POST", path: function (ctx) { return ln(ctx) + "/profiles/" + ctx.profileId; }, body: { forced: true } },
            { op: "getServiceTimeRulesPromise",
              call: function (m, ctx) { return m.getServiceTimeRulesPromise(ctx.line, { localized_numbers: 1 }); },
              method: "GET", path: function (ctx) { return ln(ctx) + "/timerules"; }, query: "localized_numbers=1" },
            { op: "createServiceTimeRulePromise",
              call: function (m, ctx) { return m.createServiceTimeRulePromise(ctx.line, { profile_identifier: ctx.profileId }); },
              method: "POST", path: function (ctx) { return ln(ctx) + "/timerules"; },
              body: function (ctx) { return { profile_identifier: ctx.profileId }; },
              keep: function (reply, ctx) { ctx.ruleId = reply.identifier; } },
            { op: "updateServiceTimeRulePromise",
              call: function (m, ctx) { return m.updateServiceTimeRulePromise(ctx.line, ctx.ruleId, { priority: ctx.ruleId }); },
              method: "POST", path: function (ctx) { return ln(ctx) + "/timerules/" + ctx.ruleId; },
              body: function (ctx) { return { priority: ctx.ruleId }; } },
            { op: "deleteServiceTimeRulePromise",
              call: function (m, ctx) { return m.deleteServiceTimeRulePromise(ctx.line, ctx.ruleId); },
              method: "DELETE", path: function (ctx) { return ln(ctx) + "/timerules/" + ctx.ruleId; } },
            { op: "deleteServiceProfilePromise",
              call: function (m, ctx) { return m.deleteServiceProfilePromise(ctx.line, ctx.profileId); },
              method: "DELETE", path: function (ctx) { return ln(ctx) + "/profiles/" + ctx.profileId; } },
            { op: "getServiceBlacklistedNumbersPromise",
              call: function (m, ctx) { return m.getServiceBlacklistedNumbersPromise(ctx.line); },
              method: "GET", path: function (ctx) { return ln(ctx) + "/blacklist"; } },
            { op: "setServiceBlacklistedNumbersPromise",
              call: function (m, ctx) { return m.setServiceBlacklistedNumbersPromise(ctx.line, { numbers: ["0612345678", "anonymous"] }); },
              method: "POST", path: function (ctx) { return ln(ctx) + "/blacklist"; }, body: { numbers: ["0612345678", "anonymous"] } },
            { op: "getAudioFilesListPromise", call: function (m) { return m.getAudioFilesListPromise(); },
              method: "GET", path: function () { return "/audio_files"; }, query: "filters[type]=music_on_hold",
              keep: function (reply, ctx) { ctx.audioId = reply._embedded.AudioFile[0].id; } },
            { op: "getAudioFilesListPromise with a query of its own",
              call: function (m) { return m.getAudioFilesListPromise({ limit: 2 }); },
              method: "GET", path: function () { return "/audio_files"; }, query: "filters[type]=music_on_hold&limit=2" },
            { op: "getAudioFileListPromise", call: function (m, ctx) { return m.getAudioFileListPromise(ctx.audioId); },
              method: "GET", path: function (ctx) { return "/audio_files/" + ctx.audioId; }, query: "filters[type]=music_on_hold" },
            { op: "getAvailableAudioFileListPromise",
              call: function (m, ctx) { return m.getAvailableAudioFileListPromise(ctx.line, "available_answering_audio_files"); },
              method: "GET", path: function (ctx) { return ln(ctx) + "/voicemails/default/available_answering_audio_files"; } },
            { op: "setServicesAudioFilePromise",
              call: function (m, ctx) { return m.setServicesAudioFilePromise(ctx.mohLine, { music_on_hold_id: ctx.audioId }); },
              method: "POST", path: function (ctx) { return "/services/" + ctx.mohLine; },
              body: function (ctx) { return { music_on_hold_id: ctx.audioId }; } },
            { op: "getServicesVoicemailsConfPromise", call: function (m, ctx) { return m.getServicesVoicemailsConfPromise(ctx.line); },
              method: "GET", path: function (ctx) { return ln(ctx) + "/voicemails/default"; } },
            { op: "setServicesVoicemailsConfPromise",
              call: function (m, ctx) { return m.setServicesVoicemailsConfPromise(ctx.line, { instructions_enabled: 1 }); },
              method: "POST", path: function (ctx) { return ln(ctx) + "/voicemails/default"; }, body: { instructions_enabled: 1 } },
            { op: "getServiceVoicemailMessages",
              call: function (m, ctx) {
                  return m.getServiceVoicemailMessages(ctx.line, "default", "unread_messages",
                                                       m.generateParams(undefined, { excluded_properties: ["wav_contents"] }));
              },
              method: "GET", path: function (ctx) { return ln(ctx) + "/voicemails/default/unread_messages"; },
              query: "excluded_properties[0]=wav_contents",
              keep: function (reply, ctx) { ctx.message = reply._embedded.VoicemailMessage[0].identifier; } },
            { op: "getServiceVoicemailMessage",
              call: function (m, ctx) { return m.getServiceVoicemailMessage(ctx.line, "default", "unread_messages", ctx.message); },
              method: "GET", path: function (ctx) { return ln(ctx) + "/voicemails/default/unread_messages/" + ctx.message; } },
            { op: "updateServiceVoicemailMessage",
              call: function (m, ctx) { return m.updateServiceVoicemailMessage(ctx.line, "default", "unread_messages", ctx.message, { read: 1 }); },
              method: "POST", path: function (ctx) { return ln(ctx) + "/voicemails/default/unread_messages/" + ctx.message; },
              body: { read: 1 }, keep: function (reply, ctx) { ctx.readMessage = reply.identifier; } },
            { op: "deleteServiceVoicemailMessage",
              call: function (m, ctx) { return m.deleteServiceVoicemailMessage(ctx.line, "default", "read_messages", ctx.readMessage); },
              method: "DELETE", path: function (ctx) { return ln(ctx) + "/voicemails/default/read_messages/" + ctx.readMessage; } },
            { op: "sendSms", call: function (m, ctx) { return m.sendSms(ctx.smsLine, { callee: "0612345678", content: "Bonjour à tous" }); },
              method: "POST", path: function (ctx) { return "/services/" + ctx.smsLine + "/send_sms"; },
              body: { callee: "0612345678", content: "Bonjour à tous" } },
            { op: "servicesSendSmsPromise",
              call: function (m, ctx) { return m.servicesSendSmsPromise(ctx.smsLine, { callee: "0612345678", content: "Re" }); },
              method: "POST", path: function (ctx) { return "/services/" + ctx.smsLine + "/send_sms"; },
              body: { callee: "0612345678", content: "Re" } },
            { op: "createServiceConference", call: function (m, ctx) { return m.createServiceConference(ctx.line, conference); },
              method: "POST", path: function (ctx) { return ln(ctx) + "/scheduled_conferences"; }, body: conference },
            { op: "getServiceStats", call: function (m, ctx) { return m.getServiceStats(ctx.line); },
              method: "GET", path: function (ctx) { return ln(ctx) + "/usage_stats"; } },
            { op: "getCsiTokenPromise without params", call: function (m, ctx) { return m.getCsiTokenPromise(ctx.ctiLine); },
              method: "POST", path: function (ctx) { return "/services/" + ctx.ctiLine + "/csi_token"; },
              body: { domain_masks: "*.veldo.example" } },
            { op: "getCsiTokenPromise keeps the caller's mask",
              call: function (m, ctx) { return m.getCsiTokenPromise(ctx.ctiLine, { domain_masks: "*.app.example" }); },
              method: "POST", path: function (ctx) { return "/services/" + ctx.ctiLine + "/csi_token"; },
              body: { domain_masks: "*.app.example" } },
            { op: "getCsiTokenPromise adds the mask to other keys",
              call: function (m, ctx) { return m.getCsiTokenPromise(ctx.ctiLine, { label: "bureau" }); },
              method: "POST", path: function (ctx) { return "/services/" + ctx.ctiLine + "/csi_token"; },
              body: { label: "bureau", domain_masks: "*.veldo.example" } },
            { op: "updateServiceFirebase", call: function (m, ctx) { return m.updateServiceFirebase(ctx.ctiLine, { enabled: true }); },
              method: "POST", path: function (ctx) { return "/services/" + ctx.ctiLine + "/cti_plugins/firebase"; },
              body: { enabled: true } },
            { op: "updateServiceFirebaseParameter",
              call: function (m, ctx) { return m.updateServiceFirebaseParameter(ctx.ctiLine, "token", { action: "add", value: "push-1" }); },
              method: "POST", path: function (ctx) { return "/services/" + ctx.ctiLine + "/cti_plugins/firebase/parameters/token"; },
              body: { action: "add", value: "push-1" } },
            { op: "addServiceFirebaseToken", call: function (m, ctx) { return m.addServiceFirebaseToken(ctx.ctiLine, "push-2"); },
              method: "POST", path: function (ctx) { return "/services/" + ctx.ctiLine + "/cti_plugins/firebase/parameters/token"; },
              body: { action: "add", value: "push-2" } },
            { op: "delServiceFirebaseToken", call: function (m, ctx) { return m.delServiceFirebaseToken(ctx.ctiLine, "push-2"); },
              method: "POST", path: function (ctx) { return "/services/" + ctx.ctiLine + "/cti_plugins/firebase/parameters/token"; },
              body: { action: "delete", value: "push-2" } },
            { op: "getMePromise", call: function (m) { return m.getMePromise(); },
              method: "GET", path: function () { return "/me"; } },
            { op: "getCustomerPromise", call: function (m) { return m.getCustomerPromise(); },
              method: "GET", path: function () { return "/customer"; } },
            { op: "createDirectoryBranchPromise", call: function (m) { return m.createDirectoryBranchPromise("root", { name: "Équipe test" }); },
              method: "POST", path: function () { return "/directory_branches/root/sub_branches"; }, body: { name: "Équipe test" },
              keep: function (reply, ctx) { ctx.branch = reply.uid; } },
            { op: "getDirectoryBranchPromise", call: function (m, ctx) { return m.getDirectoryBranchPromise(ctx.branch); },
              method: "GET", path: function (ctx) { return "/directory_branches/" + ctx.branch; } },
            { op: "updateDirectoryBranchPromise",
              call: function (m, ctx) { return m.updateDirectoryBranchPromise(ctx.branch, { name: "Équipe renommée" }); },
              method: "POST", path: function (ctx) { return "/directory_branches/" + ctx.branch; }, body: { name: "Équipe renommée" } },
            { op: "createDirectoryContactPromise",
              call: function (m, ctx) { return m.createDirectoryContactPromise(ctx.branch, { first_name: "Léa", last_name: "Martin" }); },
              method: "POST", path: function (ctx) { return "/directory_branches/" + ctx.branch + "/contacts"; },
              body: { first_name: "Léa", last_name: "Martin" }, keep: function (reply, ctx) { ctx.contact = reply.uid; } },
            { op: "getDirectoryContactPromise", call: function (m, ctx) { return m.getDirectoryContactPromise(ctx.contact); },
              method: "GET", path: function (ctx) { return "/directory_contacts/" + ctx.contact; } },
            { op: "updateDirectoryContactPromise",
              call: function (m, ctx) { return m.updateDirectoryContactPromise(ctx.contact, { first_name: "Lea" }); },
              method: "POST", path: function (ctx) { return "/directory_contacts/" + ctx.contact; }, body: { first_name: "Lea" } },
            { op: "deleteDirectoryContactPromise", call: function (m, ctx) { return m.deleteDirectoryContactPromise(ctx.contact); },
              method: "DELETE", path: function (ctx) { return "/directory_contacts/" + ctx.contact; } },
            { op: "getFullDirectoryContactsPromise", call: function (m) { return m.getFullDirectoryContactsPromise(); },
              method: "GET", path: function () { return "/directory_contacts"; } },
            { op: "getFullDirectoryBranchesPromise", call: function (m) { return m.getFullDirectoryBranchesPromise(); },
              method: "GET", path: function () { return "/directory_branches"; } },
            { op: "getDirectorySubBranchesPromise", call: function (m) { return m.getDirectorySubBranchesPromise("root"); },
              method: "GET", path: function () { return "/directory_branches/root/sub_branches"; } },
            { op: "getDirectoryBranchSubBranchesDiffPromise",
              call: function (m) { return m.getDirectoryBranchSubBranchesDiffPromise("root", m.generateParams({ cookie: 0 })); },
              method: "GET", path: function () { return "/directory_branches/root/sub_branches_diff"; }, query: "filters[cookie]=0" },
            { op: "getDirectoryBranchContactsDiffPromise",
              call: function (m) {
                  return m.getDirectoryBranchContactsDiffPromise(
                              "root", m.generateParams({ cookie: 0 }, { excluded_properties: ["short_default_number"] }));
              },
              method: "GET", path: function () { return "/directory_branches/root/contacts_diff"; },
              query: "filters[cookie]=0&excluded_properties[0]=short_default_number" },
            { op: "getIncomingCallDetailsPromise",
              call: function (m) { return m.getIncomingCallDetailsPromise(m.generateParams({ limit: 3 })); },
              method: "GET", path: function () { return "/incoming_call_detail"; }, query: "filters[limit]=3" },
            { op: "getOutgoingCallDetailsPromise",
              call: function (m) { return m.getOutgoingCallDetailsPromise(m.generateParams({ limit: 3 })); },
              method: "GET", path: function () { return "/outgoing_call_detail"; }, query: "filters[limit]=3" },
            { op: "getMetrics",
              call: function (m, ctx) {
                  return m.getMetrics(m.generateParams({ csi: ctx.line, date_start: "2026-11-01", date_end: "2026-11-30",
                                                         period: "daily" }));
              },
              method: "GET", path: function () { return "/metrics"; },
              query: function (ctx) {
                  return "filters[csi]=" + ctx.line + "&filters[date_start]=2026-11-01&filters[date_end]=2026-11-30"
                          + "&filters[period]=daily";
              } },
            { op: "sendCallReports", call: function (m) { return m.sendCallReports(report); },
              method: "POST", path: function () { return "/call_reports"; }, body: report },
            { op: "deleteDirectoryBranchPromise", call: function (m, ctx) { return m.deleteDirectoryBranchPromise(ctx.branch); },
              method: "DELETE", path: function (ctx) { return "/directory_branches/" + ctx.branch; } }
        ];
    }

    function resolved(field, ctx) {
        return typeof field === "function" ? field(ctx) : field;
    }

    function test_everyOperation() {
        signIn();
        var ctx = {};
        operations().forEach(function (row) {
            clearRequests();
            var outcome = settle(row.call(manager, ctx), row.op);
            verify(outcome.error === undefined, row.op + " failed: " + (outcome.error && outcome.error.message));

            var log = requests();
            compare(log.length, 1, row.op + ": one request");
            var entry = log[0];
            compare(entry.method, row.method, row.op + ": method");
            compare(entry.path, apiPath(row.path(ctx)), row.op + ": path");
            compare(entry.query, resolved(row.query, ctx) || "", row.op + ": query");
            var body = resolved(row.body, ctx);
            if (body === undefined) {
                compare(entry.body, "", row.op + ": no body");
            } else {
                compare(header(entry, "Content-Type"), "application/json", row.op + ": content type");
                compare(JSON.parse(entry.body), body, row.op + ": body");
            }
            if (row.keep)
                row.keep(outcome.value, ctx);
        });
    }

    function test_callDetailsComeInRequestOrder() {
        signIn();
        // The incoming list is held back so that the outgoing one arrives first.
        script({ method: "GET", path: "/incoming_call_detail", delay: 600 });
        var params = manager.generateParams({ limit: 2 }, { localized_numbers: 1 });
        var outcome = settle(manager.getCallDetailsPromise(params));
        var lists = succeeded(outcome, "call details");
        compare(lists.length, 2);
        verify(lists[0]._links.self.href.indexOf("/incoming_call_detail") !== -1, "incoming first");
        verify(lists[1]._links.self.href.indexOf("/outgoing_call_detail") !== -1, "outgoing second");

        var calls = requests().filter(function (entry) { return !isTokenRequest(entry); });
        compare(calls.map(function (entry) { return entry.path; }).sort(),
                [apiPath("/incoming_call_detail"), apiPath("/outgoing_call_detail")]);
        calls.forEach(function (entry) {
            compare(entry.query, "filters[limit]=2&localized_numbers=1");
        });
    }

    function test_recursiveSubBranches() {
        signIn();
        var create = function (parent, name) {
            return succeeded(settle(manager.createDirectoryBranchPromise(parent, { name: name })), "create " + name).uid;
        };
        var a = create("root", "A");
        var b = create(a, "B");
        var c = create(a, "C");
        var d = create(b, "D");

        var tree = succeeded(settle(manager.getDirectoryRecursiveSubBranchesPromise(a)), "recursive read");
        var branches = tree._embedded.DirectoryBranch;
        compare(branches.map(function (branch) { return branch.uid; }), [b, c, d]);
        compare(branches.map(function (branch) { return branch.path; }),
                [a + "." + b, a + "." + c, a + "." + b + "." + d]);

        var below = succeeded(settle(manager.getDirectoryRecursiveSubBranchesPromise(a, "root")), "with a parent");
        compare(below._embedded.DirectoryBranch.map(function (branch) { return branch.path; }),
                ["root." + a + "." + b, "root." + a + "." + c, "root." + a + "." + b + "." + d]);

        // A leaf answers without `_embedded`: its reply comes back as it is.
        var leaf = succeeded(settle(manager.getDirectoryRecursiveSubBranchesPromise(d)), "leaf");
        verify(leaf._embedded === undefined);
        verify(leaf._links !== undefined);
    }
}
