#!/usr/bin/env python3
"""A local SMTP sink for the tests: aiosmtpd on 127.0.0.1, each message saved as <n>.eml.

usage: smtp_sink.py FOLDER PORT MODE [CERT KEY] [LOGIN PASSWORD]
MODE: plain | starttls | tls. Prints "READY" once it listens.
"""
import asyncio, os, ssl, sys, time
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

folder, port, mode = sys.argv[1], int(sys.argv[2]), sys.argv[3]
rest = sys.argv[4:]
cert = key = None
if mode != "plain":
    cert, key, rest = rest[0], rest[1], rest[2:]
login = password = None
if rest:
    login, password = rest[0], rest[1]


class Handler:
    count = 0

    async def handle_DATA(self, server, session, envelope):
        Handler.count += 1
        path = os.path.join(folder, "%d.eml" % Handler.count)
        with open(path + ".tmp", "wb") as f:
            f.write(envelope.original_content or envelope.content)
        with open(path + ".rcpt", "w") as f:
            f.write("\n".join(envelope.rcpt_tos))
        os.rename(path + ".tmp", path)
        return "250 Message accepted"


def authenticator(server, session, envelope, mechanism, auth_data):
    ok = isinstance(auth_data, LoginPassword) and auth_data.login.decode() == login \
        and auth_data.password.decode() == password
    return AuthResult(success=ok)


kwargs = {}
if login:
    kwargs.update(authenticator=authenticator, auth_required=True, auth_require_tls=(mode == "starttls"))
    # aiosmtpd counts only STARTTLS as TLS for its login rule; implicit TLS is enciphered from the start.
context = None
if cert:
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
if mode == "starttls":
    kwargs.update(tls_context=context, require_starttls=True)
    controller = Controller(Handler(), hostname="127.0.0.1", port=port, server_hostname="localhost", **kwargs)
elif mode == "tls":
    controller = Controller(Handler(), hostname="127.0.0.1", port=port, ssl_context=context,
                            server_hostname="localhost", **kwargs)
else:
    controller = Controller(Handler(), hostname="127.0.0.1", port=port, **kwargs)
controller.start()
print("READY", flush=True)
try:
    while True:
        time.sleep(3600)
except KeyboardInterrupt:
    pass
finally:
    controller.stop()
