#!/usr/bin/env python3
"""Prints XXTEA test vectors for the token step's tests, from this implementation
alone (written from the published algorithm, sharing nothing with the client).

Each line: key, plaintext bytes (hex), token (hex of the encrypted words, bytes in
little-endian word order)."""
import struct

DELTA = 0x9E3779B9
MASK = 0xFFFFFFFF


def encrypt(v, k):
    n = len(v)
    rounds = 6 + 52 // n
    total = 0
    z = v[n - 1]
    for _ in range(rounds):
        total = (total + DELTA) & MASK
        e = (total >> 2) & 3
        for p in range(n):
            y = v[(p + 1) % n]
            mx = (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((total ^ y) + (k[(p & 3) ^ e] ^ z))
            v[p] = (v[p] + mx) & MASK
            z = v[p]
    return v


def decrypt(v, k):
    n = len(v)
    rounds = 6 + 52 // n
    total = (rounds * DELTA) & MASK
    y = v[0]
    for _ in range(rounds):
        e = (total >> 2) & 3
        for p in range(n - 1, -1, -1):
            z = v[p - 1] if p > 0 else v[n - 1]
            mx = (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((total ^ y) + (k[(p & 3) ^ e] ^ z))
            v[p] = (v[p] - mx) & MASK
            y = v[p]
        total = (total - DELTA) & MASK
    return v


def key_words(text):
    raw = text.encode("latin-1")[:16].ljust(16, b"\0")
    return list(struct.unpack("<4I", raw))


def token(key, plain):
    padded = plain + b"\0" * (-len(plain) % 4)
    words = list(struct.unpack("<%dI" % (len(padded) // 4), padded))
    return struct.pack("<%dI" % len(words), *encrypt(words, key_words(key))).hex()


# One word has no inverse pair (the word mixes with itself): the vector is what
# decryption gives.
one = list(struct.unpack("<I", bytes.fromhex("8ca097c6")))
print("one word: token 8ca097c6 under 'short' decrypts to",
      struct.pack("<I", *decrypt(one, key_words("short"))).hex())

for key, plain in [
    ("sixteen-chars-ok", b"8bytes!!"),
    ("a key longer than sixteen", b"hello, media server"),
    ("k", b"\xe9\x00\xff\x80abcd"),
]:
    print(key, plain.hex(), token(key, plain))
