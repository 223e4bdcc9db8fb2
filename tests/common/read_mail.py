#!/usr/bin/env python3
"""Reads one saved message with python's email package and prints what the tests check, as JSON."""
import json, sys
from email import policy
from email.parser import BytesParser

with open(sys.argv[1], "rb") as f:
    msg = BytesParser(policy=policy.default).parse(f)
out = {"subject": str(msg["subject"]), "from": str(msg["from"]), "to": str(msg["to"] or ""),
       "cc": str(msg["cc"] or ""), "bcc_header": msg["bcc"] is not None, "structure": [], "parts": []}
for part in msg.walk():
    out["structure"].append(part.get_content_type())
    if part.is_multipart():
        continue
    entry = {"type": part.get_content_type(), "cid": str(part["content-id"] or "")}
    if part.get_content_maintype() == "text":
        entry["text"] = part.get_content()
    else:
        entry["size"] = len(part.get_payload(decode=True))
        if len(sys.argv) > 2:
            name = "%s/%s" % (sys.argv[2], entry["cid"].strip("<>") or "part")
            with open(name + ".png", "wb") as img:
                img.write(part.get_payload(decode=True))
    if part.get_content_type() == "text/calendar":
        from icalendar import Calendar
        cal = Calendar.from_ical(part.get_payload(decode=True))
        for ev in cal.walk("VEVENT"):
            entry["event"] = {"summary": str(ev.get("summary")), "location": str(ev.get("location")),
                              "description": str(ev.get("description")),
                              "start": ev.decoded("dtstart").isoformat(), "end": ev.decoded("dtend").isoformat()}
    out["parts"].append(entry)
print(json.dumps(out))
