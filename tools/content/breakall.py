#!/usr/bin/env python3
"""Breaks every content file in turn and checks that the game survives and says so.

Each file is deleted, filled with junk of the same length, or cut in half, one at a time, in
a copy of the content (links to the untouched files); the simulator then runs 600 passes from
the intro, from level 1 and from level 5. Every run must end with exit 0 inside its time
limit. A run counts as "told" when standard error names the broken file. Whether the run read
the file at all is taken from a clean run of the same start under strace, so files a start
never opens (a level 3 archetype in level 1, say) are counted apart instead of as silent.

Breaking a file can leave it valid (half an archetype that ends between two components, half
an MP3 that still has whole frames); such runs are listed as "read, not told" for a look.

Usage: python3 tools/content/breakall.py [--sim build/duskfold-sim] [--content content]
       [--passes 600] [--starts 6,1,5] [--modes delete,junk,half] [--sample N] [--seed S]
       [--jobs J] [--timeout SECONDS]
"""
import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile


def content_files(content):
    files = []
    for dirpath, _, names in os.walk(content):
        for name in names:
            files.append(os.path.relpath(os.path.join(dirpath, name), content))
    return sorted(files)


def make_copy(content, broken, mode, rng_seed, into):
    """A content folder in `into` with every file linked except `broken`, which is broken."""
    for rel in content_files(content):
        target = os.path.join(into, rel)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        if rel != broken:
            os.symlink(os.path.abspath(os.path.join(content, rel)), target)
    data = open(os.path.join(content, broken), 'rb').read()
    if mode == 'delete':
        return
    if mode == 'junk':
        rng = random.Random(rng_seed)
        data = bytes(rng.randrange(256) for _ in range(max(len(data), 64)))
    elif mode == 'half':
        data = data[:len(data) // 2]
    with open(os.path.join(into, broken), 'wb') as out:
        out.write(data)


def run_sim(sim, content, start, passes, timeout, strace=False):
    command = [sim, '--content', content, '--passes', str(passes), '--seed', '1']
    if start != 6:
        command += ['--state', str(start)]
    trace_file = None
    if strace:
        trace_file = tempfile.NamedTemporaryFile(delete=False)
        trace_file.close()
        command = ['strace', '-f', '-qq', '-e', 'trace=openat,open', '-o', trace_file.name] + command
    try:
        done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                              timeout=timeout)
        status, err = done.returncode, done.stderr.decode('utf-8', 'replace')
    except subprocess.TimeoutExpired as e:
        status, err = 'timeout', (e.stderr or b'').decode('utf-8', 'replace')
    opened = set()
    if trace_file:
        for line in open(trace_file.name, errors='replace'):
            m = re.search(r'open(?:at)?\((?:[^,]*, )?"([^"]*)"', line)
            if m:
                opened.add(os.path.normpath(m.group(1)))
        os.unlink(trace_file.name)
    return status, err, opened


def one(args, rel, mode, start):
    work = tempfile.mkdtemp(prefix='duskfold-break-')
    try:
        copy = os.path.join(work, 'content')
        make_copy(args.content, rel, mode, hash((rel, mode)) & 0xffffffff, copy)
        status, err, _ = run_sim(args.sim, copy, start, args.passes, args.timeout)
        return rel, mode, start, status, rel in err, err
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--sim', default='build/duskfold-sim')
    parser.add_argument('--content', default='content')
    parser.add_argument('--passes', type=int, default=600)
    parser.add_argument('--starts', default='6,1,5')
    parser.add_argument('--modes', default='delete,junk,half')
    parser.add_argument('--sample', type=int, default=0, help='only this many files, chosen by --seed')
    parser.add_argument('--seed', type=int, default=1)
    parser.add_argument('--jobs', type=int, default=os.cpu_count() or 2)
    parser.add_argument('--timeout', type=float, default=120.0)
    args = parser.parse_args()
    args.sim = os.path.abspath(args.sim)
    args.content = os.path.abspath(args.content)
    starts = [int(s) for s in args.starts.split(',')]
    modes = args.modes.split(',')

    files = content_files(args.content)
    if args.sample:
        files = sorted(random.Random(args.seed).sample(files, min(args.sample, len(files))))

    # What each start reads when nothing is broken.
    read = {}
    have_strace = shutil.which('strace') is not None
    for start in starts:
        status, err, opened = run_sim(args.sim, args.content, start, args.passes, args.timeout,
                                      strace=have_strace)
        if status != 0:
            print('the unbroken content fails from state %d (%s):\n%s' % (start, status, err))
            return 1
        read[start] = {os.path.relpath(p, args.content) if os.path.isabs(p) else p
                       for p in opened} if have_strace else None

    jobs = [(rel, mode, start) for rel in files for mode in modes for start in starts]
    failed, told, silent, unread = [], 0, [], 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for rel, mode, start, status, named, err in pool.map(lambda j: one(args, *j), jobs):
            if status != 0:
                failed.append((rel, mode, start, status, err[-2000:]))
            elif named:
                told += 1
            elif read[start] is not None and rel not in read[start]:
                unread += 1
            else:
                silent.append((rel, mode, start))
    print('%d runs (%d files x %s x states %s): %d failed, %d told, %d read but not told, '
          '%d of files the start never reads' % (len(jobs), len(files), '/'.join(modes),
                                                  args.starts, len(failed), told, len(silent),
                                                  unread))
    for rel, mode, start in silent:
        print('  read, not told: %s %s from state %d' % (mode, rel, start))
    for rel, mode, start, status, err in failed:
        print('FAILED: %s %s from state %d: exit %s\n%s' % (mode, rel, start, status, err))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
