// Headless Chromium from the system (Debian's chromium), driven through
// playwright-core: nothing is downloaded, and the browser runs with a fresh
// profile and none of its own network traffic.
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

import { chromium } from 'playwright-core';

export const chromiumPath = process.env.QUILLARO_CHROMIUM ?? '/usr/bin/chromium';

const kFlags = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// A browser context of its own profile; close() removes the profile.
export async function openBrowser(options = {}) {
  const profile = await mkdtemp(path.join(os.tmpdir(), 'quillaro-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    args: kFlags,
    headless: true,
    acceptDownloads: true,
    locale: 'en-US',
    viewport: { width: 1024, height: 900 },
    ...options,
  });
  return {
    context,
    async close() {
      await context.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}
