#!/usr/bin/python3
"""RTSP test peer: serves 960x540 mosaics of four solid quadrants on loopback.

Paths (all shared between clients, 25 fps, live):
  /mjpg0 .. /mjpg3   motion JPEG over RTP (heights arrive rounded up to a multiple of 8: 544)
  /h264              H.264 of the /mjpg0 mosaic (keeps 960x540)

Quadrant colours of /mjpgN are QUADRANTS rotated left by N (top-left, top-right, bottom-left,
bottom-right), so each path shows which one was opened. --busy draws a moving ball over each
quadrant's colour instead of a flat field (for benchmarks: real encoder and decoder work).

--undecodable KIND makes /mjpg0 serve a stream that FFmpeg reads but cannot decode, each
session on its own, until the line "decodable" arrives on stdin; sessions opened after it get
the motion JPEG mosaic again, and "DECODABLE" on stdout says so. KIND:
  nodecoder   raw 4:4:4 video (RTP "RAW", YCbCr-4:4:4), a codec FFmpeg has no decoder for
  badconfig   Theora whose SDP configuration is damaged, so the decoder refuses to open

Prints "PORT <n>" on stdout once listening, then serves until SIGTERM or SIGINT.
Run by Debian's /usr/bin/python3 (python3-gi, gir1.2-gst-rtsp-server-1.0).
"""

import argparse
import signal
import sys

import gi

gi.require_version("Gst", "1.0")
gi.require_version("GstRtspServer", "1.0")
from gi.repository import GLib, Gst, GstRtspServer  # noqa: E402

WIDTH, HEIGHT, FPS = 960, 540, 25

# 0xRRGGBB; kept in step with RtspPeer::quadrantColours() in rtsppeer.cpp.
QUADRANTS = [0xC02020, 0x20C020, 0x2020C0, 0xE0E0E0]


def quadrant_colours(channel):
    n = channel % len(QUADRANTS)
    return QUADRANTS[n:] + QUADRANTS[:n]


def mosaic(colours, busy):
    """Launch text of a compositor that places four sources as a 2x2 mosaic."""
    qw, qh = WIDTH // 2, HEIGHT // 2
    pads = " ".join(
        f"sink_{i}::xpos={(i % 2) * qw} sink_{i}::ypos={(i // 2) * qh}" for i in range(4))
    parts = [f"compositor name=mix background=black {pads} "
             f"! video/x-raw,format=I420,width={WIDTH},height={HEIGHT},framerate={FPS}/1"]
    sources = []
    for i, rgb in enumerate(colours):
        argb = 0xFF000000 | rgb
        if busy:
            src = (f"videotestsrc is-live=true pattern=ball motion=sweep animation-mode=frames "
                   f"background-color={argb} foreground-color=0xFFFFFFFF")
        else:
            src = f"videotestsrc is-live=true pattern=solid-color foreground-color={argb}"
        sources.append(f"{src} ! video/x-raw,format=I420,width={qw},height={qh},"
                       f"framerate={FPS}/1 ! mix.sink_{i}")
    return parts[0], sources


def launch_mjpeg(channel, busy, quality):
    head, sources = mosaic(quadrant_colours(channel), busy)
    return (f"( {head} ! jpegenc quality={quality} ! rtpjpegpay name=pay0 pt=26 quality={quality} "
            + " ".join(sources) + " )")


def launch_h264(busy):
    head, sources = mosaic(quadrant_colours(0), busy)
    return (f"( {head} ! x264enc tune=zerolatency speed-preset=ultrafast key-int-max={FPS} "
            f"! video/x-h264,profile=baseline ! rtph264pay name=pay0 pt=96 config-interval=1 "
            + " ".join(sources) + " )")


def launch_undecodable(kind):
    src = "videotestsrc is-live=true ! video/x-raw,width=64,height=48,framerate=25/1"
    if kind == "nodecoder":
        return f"( {src},format=AYUV ! rtpvrawpay name=pay0 pt=96 )"
    # The payloader's caps are rewritten on their way to the SDP; the server takes the caps of
    # the element named pay0.
    return (f"( {src} ! theoraenc ! rtptheorapay pt=96 config-interval=1 "
            "! capssetter name=pay0 caps=\"application/x-rtp,configuration=(string)AAAAAQ\" )")


def switch_on_stdin(factory, launch):
    """Gives factory the launch text once "decodable" is read from stdin."""
    def readable(channel, condition):
        line = channel.readline()
        if not line:
            return False
        if line.strip() == "decodable":
            factory.set_launch(launch)
            print("DECODABLE", flush=True)
        return True
    channel = GLib.IOChannel.unix_new(sys.stdin.fileno())
    GLib.io_add_watch(channel, GLib.PRIORITY_DEFAULT, GLib.IO_IN | GLib.IO_HUP, readable)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=0, help="TCP port; 0 picks a free one")
    parser.add_argument("--address", default="127.0.0.1")
    parser.add_argument("--busy", action="store_true", help="moving content instead of flat fields")
    parser.add_argument("--quality", type=int, default=85, help="JPEG quality")
    parser.add_argument("--undecodable", choices=["nodecoder", "badconfig"],
                        help="/mjpg0 cannot be decoded until \"decodable\" is read from stdin")
    args = parser.parse_args()

    if not args.address.startswith("127."):
        print("refusing to listen outside loopback", file=sys.stderr)
        return 2

    Gst.init(None)
    server = GstRtspServer.RTSPServer()
    server.set_address(args.address)
    server.set_service(str(args.port))
    mounts = server.get_mount_points()
    for channel in range(4):
        factory = GstRtspServer.RTSPMediaFactory()
        launch = launch_mjpeg(channel, args.busy, args.quality)
        if channel == 0 and args.undecodable:
            # Not shared: every session is built from the launch text of its time.
            factory.set_launch(launch_undecodable(args.undecodable))
            switch_on_stdin(factory, launch)
        else:
            factory.set_launch(launch)
            factory.set_shared(True)
        mounts.add_factory(f"/mjpg{channel}", factory)
    factory = GstRtspServer.RTSPMediaFactory()
    factory.set_launch(launch_h264(args.busy))
    factory.set_shared(True)
    mounts.add_factory("/h264", factory)

    if server.attach(None) == 0:
        print(f"cannot listen on {args.address}:{args.port}", file=sys.stderr)
        return 1

    loop = GLib.MainLoop()
    for sig in (signal.SIGTERM, signal.SIGINT):
        GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, sig, loop.quit)
    print(f"PORT {server.get_bound_port()}", flush=True)
    loop.run()
    return 0


if __name__ == "__main__":
    sys.exit(main())
