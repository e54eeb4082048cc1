#!/usr/bin/env python3
"""A strict stand-in for the marketplace's authorisation, API and upload hosts.

Listens on a free loopback port, prints "PORT PID" on its first line, writes
what it holds to the state file after every change and ends by itself after
the time limit. The configuration (JSON) names the offers, the registration
code and how the site behaves (see DEFAULTS); "photos" maps paths on its
photo host ("/original/...") to PNG bytes in Base64, and an offer's photo
given by such a path is one of them. It asks for waits of 0 s unless
told otherwise, so that the tests never sleep; the client's floor under the
waits comes from the pace the tests set.

Its hostile mode: "hostile" is a list of rules, each answering the requests
it matches ("method", "path" a regular expression) in its own way, the
first "times" of them (all without it):
  "status", "headers" (an object), "body" (JSON) or "raw" (text)
      a fixed answer;
  "trickle": S  the answer's declared bytes one every S seconds, never all;
  "flood": N    N bytes of "[" with no length, as long as the client reads;
  "drop": true  no answer: the connection closes, as when the network goes.
"after": N lets the first N matching requests through to the site.
"""
import base64
import hashlib
import html.parser
import json
import os
import re
import secrets
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

VENDOR = "application/vnd.allegro.public.v1+json"
USER_AGENT = re.compile(r"^[A-Za-z0-9._-]+/[0-9][^ ]* \(\+https?://[^ )]+\)$")
DEFAULTS = {
    "time_limit": 60,
    "software_statement_id": "ssid-test",
    "registration_code": "CODE42",
    "interval": 0,
    "retry_after": 0,
    "expires_in": 60,
    "approve_after_polls": 1,
    "deny": False,
    "access_ttl": 3600,
    "seller": "seller-1",
    "offers": [],
    "async_polls": -1,  # -1: PATCH answers 200; N: 202, then N times IN_PROGRESS, then 303
    "async_errors": [],  # errors the operation ends with instead of 303
    "busy_patches": 0,  # this many PATCHes answer 409 first
    "throttled_patches": 0,  # this many PATCHes answer 429 first
    "max_upload_bytes": 1 << 20,
    "hostile": [],
    # False: the state file is written only when GET /stand-in/state asks,
    # so that a benchmark of thousands of requests does not time the writes.
    "save_always": True,
}
ALLOWED = {"top": {"h1", "h2", "p", "ul", "ol"}, "p": {"b"}, "ul": {"li"}, "ol": {"li"},
           "li": {"b", "p"}, "h1": set(), "h2": set(), "b": set()}
TEXT_ALLOWED = {"p", "li", "h1", "h2", "b"}


class TextCheck(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack = []
        self.error = None

    def fail(self, message):
        if self.error is None:
            self.error = message

    def handle_starttag(self, tag, attrs):
        parent = self.stack[-1] if self.stack else "top"
        if tag not in ALLOWED[parent] if parent in ALLOWED else True:
            allowed = ", ".join(sorted(ALLOWED.get(parent, set())))
            self.fail('Invalid tag "%s", allowed tags: {%s}' % (tag, allowed))
        if attrs:
            self.fail("Invalid HTML subset")
        self.stack.append(tag)

    def handle_endtag(self, tag):
        if not self.stack or self.stack[-1] != tag:
            self.fail("Missing one of starting tag")
            return
        self.stack.pop()

    def handle_data(self, data):
        if data.strip() and (not self.stack or self.stack[-1] not in TEXT_ALLOWED):
            self.fail("Invalid HTML subset")


def text_problem(content):
    check = TextCheck()
    check.feed(content)
    check.close()
    if check.stack:
        check.fail("Missing one of starting tag")
    return check.error


class Site:
    def __init__(self, config, state_file):
        self.config = config
        self.state_file = state_file
        self.lock = threading.Lock()
        self.clients = {}
        self.devices = {}
        self.access = {}
        self.refresh = {}
        self.uploads = {}
        self.operations = {}
        self.patches = 0
        self.busy = 0.0  # seconds spent answering
        self.base = ""
        self.photos = {}
        self.log = []
        self.issued = []
        self.offers = {o["id"]: dict(o, description=o.get("description"), images=list(o.get("images", [])))
                       for o in config["offers"]}

    def save(self):
        state = {"offers": self.offers, "uploads": self.uploads, "issued": self.issued,
                 "log": self.log, "clients": list(self.clients)}
        temp = self.state_file + ".tmp"
        with open(temp, "w", encoding="utf-8") as f:
            json.dump(state, f, ensure_ascii=False, indent=1)
        os.replace(temp, self.state_file)

    def hostile_rule(self, method, path):
        for rule in self.config["hostile"]:
            if rule.get("method", method) == method and re.fullmatch(rule["path"], path) and \
                    rule.get("times", 1) > 0:
                if rule.get("after", 0) > 0:
                    rule["after"] -= 1
                    continue
                if "times" in rule:
                    rule["times"] -= 1
                return rule
        return None

    def secret(self, kind):
        value = "%s-%s" % (kind, secrets.token_hex(12))
        self.issued.append(value)
        return value


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # An answer's head and body go in separate writes: without this each
    # would wait for the client's delayed acknowledgement.
    disable_nagle_algorithm = True
    site = None

    def log_message(self, *args):
        pass

    def answer(self, status, body=None, headers=(), content_type="application/json"):
        data = b"" if body is None else json.dumps(body).encode()
        self.send_response(status)
        if body is not None:
            self.send_header("Content-Type", content_type)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def errors(self, status, *errors):
        body = {"errors": [{"code": c, "message": m, "details": None, "path": p, "userMessage": m,
                            "metadata": {}} for c, m, p in errors]}
        # The stand-in asks for a short wait, so that the tests stay quick.
        headers = [("Retry-After", str(self.site.config["retry_after"]))] if status == 409 else []
        self.answer(status, body, headers=headers, content_type=VENDOR)

    def body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length else b""

    def do_GET(self):
        self.dispatch("GET")

    def do_POST(self):
        self.dispatch("POST")

    def do_PATCH(self):
        self.dispatch("PATCH")

    def dispatch(self, method):
        site = self.site
        url = urllib.parse.urlsplit(self.path)
        data = self.body()
        if url.path == "/stand-in/state":
            with site.lock:
                site.save()
            return self.answer(200, {"busy_seconds": site.busy})
        started = time.perf_counter()
        with site.lock:
            site.log.append({"method": method, "path": url.path,
                             "user_agent": self.headers.get("User-Agent", ""),
                             "authorization": (self.headers.get("Authorization") or " ").split(" ")[0]})
            rule = site.hostile_rule(method, url.path)
            if rule is not None:
                site.log[-1]["hostile"] = True
            try:
                if rule is None:
                    self.route(method, url, data)
            finally:
                if site.config["save_always"]:
                    site.save()
                site.busy += time.perf_counter() - started
        if rule is not None:
            self.hostile(rule)

    def hostile(self, rule):
        try:
            if rule.get("drop"):
                self.close_connection = True
            elif "trickle" in rule:
                self.send_response(200)
                self.send_header("Content-Type", VENDOR)
                self.send_header("Content-Length", "1000")
                self.end_headers()
                for _ in range(1000):
                    self.wfile.write(b" ")
                    self.wfile.flush()
                    time.sleep(rule["trickle"])
            elif "flood" in rule:
                self.send_response(200)
                self.send_header("Content-Type", VENDOR)
                self.send_header("Connection", "close")
                self.end_headers()
                self.close_connection = True
                piece = b"[" * 65536
                for _ in range(rule["flood"] // len(piece)):
                    self.wfile.write(piece)
            else:
                data = rule["raw"].encode() if "raw" in rule else (
                    json.dumps(rule["body"]).encode() if "body" in rule else b"")
                self.send_response(rule.get("status", 200))
                self.send_header("Content-Type", VENDOR)
                for name, value in rule.get("headers", {}).items():
                    self.send_header(name, value)
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data)
        except (BrokenPipeError, ConnectionResetError):
            self.close_connection = True

    def basic_client(self):
        header = self.headers.get("Authorization", "")
        if not header.startswith("Basic "):
            return None
        try:
            client_id, _, client_secret = base64.b64decode(header[6:]).decode().partition(":")
        except ValueError:
            return None
        return client_id if self.site.clients.get(client_id) == client_secret else None

    def route(self, method, url, data):
        path = url.path
        if path.startswith("/original/") and method == "GET":
            return self.photo(path)
        if path in ("/auth/oauth/device", "/auth/oauth/token"):
            return self.auth(method, url, path, data)
        if not USER_AGENT.match(self.headers.get("User-Agent", "")):
            return self.errors(400, ("UserAgentRequired", "Missing or malformed User-Agent", None))
        if path == "/register" and method == "POST":
            return self.register(data)
        if self.headers.get("Accept") != VENDOR:
            return self.errors(406, ("NotAcceptableException", "Not acceptable representation", None))
        token = self.headers.get("Authorization", "")
        grant = self.site.access.get(token[7:]) if token.startswith("Bearer ") else None
        if grant is None or grant < time.time():
            return self.answer(401, {"error": "unauthorized",
                                     "error_description": "Full authentication is required"})
        if path == "/sale/images" and method == "POST":
            return self.upload(data)
        if path == "/sale/offers" and method == "GET":
            return self.list_offers(urllib.parse.parse_qs(url.query))
        match = re.fullmatch(r"/sale/product-offers/([^/]+)(/operations/([^/]+))?", path)
        if not match:
            return self.errors(404, ("NotFoundException", "Not found", None))
        offer = self.site.offers.get(match.group(1))
        if offer is None:
            return self.errors(404, ("NotFoundException", "Offer not found", None))
        if offer["seller"] != self.site.config["seller"]:
            return self.errors(403, ("AccessDenied", "Access denied", None))
        if match.group(3) and method == "GET":
            return self.operation(offer, match.group(3))
        if method == "GET":
            return self.answer(200, {"id": offer["id"], "name": offer["name"], "images": offer["images"],
                                     "description": offer["description"]}, content_type=VENDOR)
        if method == "PATCH":
            return self.patch(offer, data)
        return self.errors(405, ("NotAllowedException", "The HTTP method is not allowed", None))

    def auth(self, method, url, path, data):
        site = self.site
        if method != "POST" or url.query:
            return self.answer(400, {"error": "invalid_request", "error_description": "POST form only"})
        if self.headers.get("Content-Type") != "application/x-www-form-urlencoded":
            return self.answer(400, {"error": "invalid_request", "error_description": "form body only"})
        client = self.basic_client()
        if client is None:
            return self.answer(401, {"error": "unauthorized_client"})
        form = {k: v[0] for k, v in urllib.parse.parse_qs(data.decode()).items()}
        if path == "/auth/oauth/device":
            code = site.secret("device")
            site.devices[code] = {"client": client, "polls": 0, "last": 0.0,
                                  "expires": time.time() + site.config["expires_in"], "used": False}
            return self.answer(200, {"device_code": code, "user_code": "ABC123XYZ",
                                     "expires_in": site.config["expires_in"],
                                     "interval": site.config["interval"],
                                     "verification_uri": "http://127.0.0.1/skojarz-aplikacje",
                                     "verification_uri_complete":
                                         "http://127.0.0.1/skojarz-aplikacje?code=ABC123XYZ"})
        grant = form.get("grant_type")
        if grant == "urn:ietf:params:oauth:grant-type:device_code":
            device = site.devices.get(form.get("device_code", ""))
            if device is None or device["used"] or device["expires"] < time.time() or device["client"] != client:
                return self.answer(400, {"error": "invalid_request", "error_description": "Invalid device code"})
            now = time.time()
            if now - device["last"] < site.config["interval"] - 0.05:
                device["last"] = now
                return self.answer(400, {"error": "slow_down"})
            device["last"] = now
            device["polls"] += 1
            if site.config["deny"]:
                return self.answer(400, {"error": "access_denied"})
            if device["polls"] <= site.config["approve_after_polls"]:
                return self.answer(400, {"error": "authorization_pending"})
            device["used"] = True
            return self.tokens(client)
        if grant == "refresh_token":
            entry = site.refresh.get(form.get("refresh_token", ""))
            if entry is None or entry["client"] != client or (
                    entry["used"] is not None and entry["used"] + 60 < time.time()):
                return self.answer(400, {"error": "invalid_grant"})
            if entry["used"] is None:
                entry["used"] = time.time()
            return self.tokens(client)
        return self.answer(400, {"error": "unsupported_grant_type"})

    def tokens(self, client):
        site = self.site
        access, refresh = site.secret("access"), site.secret("refresh")
        site.access[access] = time.time() + site.config["access_ttl"]
        site.refresh[refresh] = {"client": client, "used": None}
        return self.answer(200, {"access_token": access, "token_type": "bearer", "refresh_token": refresh,
                                 "expires_in": site.config["access_ttl"], "scope": "allegro:api:sale:offers:read",
                                 "jti": secrets.token_hex(4)})

    def register(self, data):
        site = self.site
        if self.headers.get("Content-Type") != "application/json":
            return self.errors(415, ("NotSupportedException", "Unsupported media type", None))
        request = json.loads(data or b"{}")
        name = request.get("client_name", "")
        if request.get("code") != site.config["registration_code"] or \
                request.get("software_statement_id") != site.config["software_statement_id"]:
            return self.errors(403, ("AccessDenied", "Invalid code", None))
        if not 3 <= len(name) <= 50 or not isinstance(request.get("redirect_uris"), list):
            return self.errors(422, ("InvalidClientName", "Invalid client name", "client_name"))
        client_id, client_secret = site.secret("client"), site.secret("clientsecret")
        site.clients[client_id] = client_secret
        return self.answer(201, {"client_id": client_id, "client_secret": client_secret,
                                 "client_secret_expires_at": 0, "client_name": name})

    def photo(self, path):
        # The photo host: the offers' photos as they were uploaded, to anyone.
        found = self.site.photos.get(self.site.base + path)
        if found is None:
            return self.errors(404, ("NotFoundException", "Not found", None))
        self.send_response(200)
        self.send_header("Content-Type", found[0])
        self.send_header("Content-Length", str(len(found[1])))
        self.end_headers()
        self.wfile.write(found[1])
        return None

    def upload(self, data):
        site = self.site
        kind = self.headers.get("Content-Type")
        if kind not in ("image/jpeg", "image/png", "image/webp"):
            return self.errors(415, ("NotSupportedException", "Unsupported media type", None))
        if len(data) > site.config["max_upload_bytes"]:
            return self.errors(413, ("PayloadTooLarge", "Image too large", None))
        location = "%s/original/%s.%s" % (site.base, secrets.token_hex(6), kind.split("/")[1])
        site.photos[location] = (kind, data)
        site.uploads[location] = {"sha256": hashlib.sha256(data).hexdigest(), "size": len(data),
                                  "type": kind, "expires": time.time() + 3600}
        return self.answer(201, {"location": location, "expiresAt": "2099-01-01T00:00:00Z"},
                           content_type=VENDOR)

    def list_offers(self, query):
        offers = [o for o in self.site.offers.values() if o["seller"] == self.site.config["seller"]]
        if "name" in query:
            offers = [o for o in offers if query["name"][0].lower() in o["name"].lower()]
        if "publication.status" in query:
            offers = [o for o in offers if o.get("status", "ACTIVE") in query["publication.status"]]
        limit, offset = int(query.get("limit", ["20"])[0]), int(query.get("offset", ["0"])[0])
        if not 1 <= limit <= 1000:
            return self.errors(400, ("ValidationException", "limit", "limit"))
        page = offers[offset:offset + limit]
        self.answer(200, {"offers": [{"id": o["id"], "name": o["name"],
                                      "primaryImage": {"url": (o["images"] or [None])[0]},
                                      "publication": {"status": o.get("status", "ACTIVE")}} for o in page],
                          "count": len(page), "totalCount": len(offers)}, content_type=VENDOR)

    def patch(self, offer, data):
        site = self.site
        if self.headers.get("Content-Type") != VENDOR:
            return self.errors(415, ("NotSupportedException", "Unsupported media type", None))
        if any(op["offer"] == offer["id"] and op["left"] >= 0 for op in site.operations.values()):
            return self.errors(409, ("OperationInProgress", "The previous change is still processing", None))
        site.patches += 1
        if site.patches <= site.config["busy_patches"]:
            return self.errors(409, ("OperationInProgress", "The previous change is still processing", None))
        if site.patches <= site.config["busy_patches"] + site.config["throttled_patches"]:
            self.send_response(429)
            self.send_header("Retry-After", str(site.config["retry_after"]))
            self.send_header("Content-Length", "0")
            self.end_headers()
            return None
        request = json.loads(data)
        problems = self.check(request)
        if problems:
            return self.errors(422, *problems)
        if site.config["async_polls"] < 0:
            offer["description"], offer["images"] = request["description"], request["images"]
            return self.answer(200, offer, content_type=VENDOR)
        operation = secrets.token_hex(4)
        site.operations[operation] = {"offer": offer["id"], "left": site.config["async_polls"], "request": request}
        return self.answer(202, {"offer": {"id": offer["id"]}}, content_type=VENDOR,
                           headers=[("Location", "/sale/product-offers/%s/operations/%s" % (offer["id"], operation)),
                                    ("retry-after", str(site.config["retry_after"]))])

    def operation(self, offer, operation_id):
        site = self.site
        operation = site.operations.get(operation_id)
        if operation is None:
            return self.errors(404, ("NotFoundException", "Operation not found", None))
        if operation["left"] > 0:
            operation["left"] -= 1
            return self.answer(202, {"offer": {"id": offer["id"]}, "operation": {"id": operation_id,
                                     "status": "IN_PROGRESS"}}, headers=[("retry-after", str(site.config["retry_after"]))],
                               content_type=VENDOR)
        operation["left"] = -1
        if site.config["async_errors"]:
            return self.errors(422, *[(e["code"], e["message"], e["path"]) for e in site.config["async_errors"]])
        offer["description"], offer["images"] = operation["request"]["description"], operation["request"]["images"]
        self.send_response(303)
        self.send_header("Location", "/sale/product-offers/%s" % offer["id"])
        self.send_header("Content-Length", "0")
        self.end_headers()
        return None

    def check(self, request):
        site = self.site
        problems = []
        images = request.get("images")
        sections = (request.get("description") or {}).get("sections")
        if not isinstance(images, list) or not 1 <= len(images) <= 16 or len(set(images)) != len(images):
            problems.append(("GallerySize", "Gallery must hold 1 to 16 different images", "images"))
            images = images if isinstance(images, list) else []
        for i, url in enumerate(images):
            known = site.uploads.get(url)
            own = url.startswith(site.base + "/")
            missing = url not in site.photos or (known is not None and known["expires"] < time.time())
            if (own and missing) or not re.match(r"^https?://[^/]+", url):
                problems.append(("OfferImagesNotFoundException", "Invalid image address.", "images[%d]" % i))
        if not isinstance(sections, list) or not 1 <= len(sections) <= 100:
            return problems + [("SectionsCount", "Description must hold 1 to 100 sections", "description.sections")]
        total = 0
        for i, section in enumerate(sections):
            items = section.get("items", [])
            kinds = [item.get("type") for item in items]
            if not 1 <= len(items) <= 2 or kinds == ["TEXT", "TEXT"]:
                problems.append(("InvalidSection", "Invalid section layout", "description.sections[%d]" % i))
            for j, item in enumerate(items):
                where = "description.sections[%d].items[%d]" % (i, j)
                if item.get("type") == "TEXT":
                    content = item.get("content", "")
                    total += len(content.encode())
                    problem = text_problem(content)
                    if problem:
                        problems.append(("InvalidHtml", problem, where + ".content"))
                elif item.get("type") == "IMAGE":
                    total += len(item.get("url", "").encode())
                    if item.get("url") not in images:
                        problems.append(("DescriptionImageNotAttached", "Image not among the offer's images",
                                         where + ".url"))
                else:
                    problems.append(("InvalidItem", "Unknown item type", where))
        if total > 40000:
            problems.append(("DescriptionTooLong", "Description longer than 40000 bytes", "description"))
        return problems


def main():
    config = dict(DEFAULTS)
    with open(sys.argv[1], encoding="utf-8") as f:
        config.update(json.load(f))
    site = Site(config, sys.argv[2])
    for client_id, client_secret in config.get("clients", {}).items():
        site.clients[client_id] = client_secret
    for token, left in config.get("access_tokens", {}).items():
        site.access[token] = time.time() + left
    for token in config.get("refresh_tokens", {}):
        site.refresh[token] = {"client": config["refresh_tokens"][token], "used": None}
    site.save()
    Handler.site = site
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    site.base = "http://127.0.0.1:%d" % server.server_address[1]
    # Photos named by their path on the photo host ("/original/...") are the stand-in's own.
    for location, photo in config.get("photos", {}).items():
        site.photos[site.base + location] = ("image/png", base64.b64decode(photo))
    for offer in site.offers.values():
        offer["images"] = [site.base + url if url.startswith("/original/") else url
                           for url in offer["images"]]
    threading.Timer(config["time_limit"], lambda: os._exit(0)).start()
    print(server.server_address[1], os.getpid(), flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
