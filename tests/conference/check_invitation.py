#!/usr/bin/env python3
"""Parses the invitation that the conference page sent with a real iCalendar
parser and checks it against the request it came with.

Usage: check_invitation.py <invitation.ics> <request.json>
request.json: {"body": <request body>, "organizer": <address from /me>,
"attendees": [addresses of the chips]}.
"""
import datetime
import json
import sys

import icalendar


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def main():
    with open(sys.argv[1], "rb") as f:
        raw = f.read()
    with open(sys.argv[2], encoding="utf-8") as f:
        request = json.load(f)
    body = request["body"]
    if raw.decode("utf-8") != body["ics_data"]:
        fail("the saved invitation is not the one sent")
    lines = raw.split(b"\r\n")
    if any(b"\n" in line or b"\r" in line for line in lines) or not raw.endswith(b"\r\n"):
        fail("lines must end in CRLF")

    calendar = icalendar.Calendar.from_ical(raw)
    if str(calendar.get("METHOD")) != "REQUEST":
        fail("METHOD is %r" % calendar.get("METHOD"))
    events = calendar.walk("VEVENT")
    if len(events) != 1:
        fail("%d events" % len(events))
    event = events[0]

    def utc_epoch(name):
        value = event.decoded(name)
        if not isinstance(value, datetime.datetime) or value.utcoffset() != datetime.timedelta(0):
            fail("%s is not a UTC date-time: %r" % (name, value))
        return int(value.timestamp())

    if "@%d" % utc_epoch("DTSTART") != body["start_datetime"]:
        fail("DTSTART differs from start_datetime %s" % body["start_datetime"])
    if "@%d" % utc_epoch("DTEND") != body["end_datetime"]:
        fail("DTEND differs from end_datetime %s" % body["end_datetime"])
    if str(event.get("SUMMARY")) != body["summary"]:
        fail("SUMMARY is %r" % event.get("SUMMARY"))

    def address(value):
        text = str(value)
        return text[len("mailto:"):] if text.lower().startswith("mailto:") else text

    if address(event.get("ORGANIZER")).lower() != request["organizer"].lower():
        fail("ORGANIZER is %r" % event.get("ORGANIZER"))
    attendees = event.get("ATTENDEE", [])
    if not isinstance(attendees, list):
        attendees = [attendees]
    found = [address(a) for a in attendees]
    if found != request["attendees"]:
        fail("ATTENDEE entries %r, chips %r" % (found, request["attendees"]))
    print("invitation ok: %d attendees, %s to %s" % (len(found), body["start_datetime"], body["end_datetime"]))


if __name__ == "__main__":
    main()
