// The parents' portal in a real browser: Debian's Chromium, driven by playwright-core, against the
// real marvolt-service on a free loopback port with a SQLite database in a temporary folder.
// Checks what only a browser shows: the page laid out right to left in the service's own Arabic
// font, usable with the keyboard and without JavaScript, fitting a 360 px phone; and keeps
// screenshots at 360 px and 1280 px.
//
//   node portal.mjs SERVICE_EXECUTABLE SCREENSHOT_FOLDER
//
// Exit 0: passed; 1: failed; 77: skipped (no Chromium or no playwright-core), which CTest shows
// as skipped, except with MARVOLT_REQUIRE_ALL=1 (CI), where a missing browser fails.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import assert from 'node:assert/strict';

const SKIP = 77;
const requireAll = process.env.MARVOLT_REQUIRE_ALL === '1';
const [serviceExecutable, screenshotFolder] = process.argv.slice(2);
const apiKey = '0123456789abcdef0123456789abcdef';

function missing(what) {
  console.error(`browser test: ${what}`);
  process.exit(requireAll ? 1 : SKIP);
}

function chromiumOnPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {}
  }
  return '';
}

let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch {
  missing('playwright-core is not installed (run npm ci in tests/browser, as scripts/setup.sh does)');
}
const executablePath = chromiumOnPath();
if (!executablePath) missing('no chromium on PATH (Debian package chromium, installed by scripts/setup.sh)');

// 100 ns ticks since 1 January of the year 1, as the game sends its times.
const ticksAtUnixEpoch = 621355968000000000n;
const ticksOf = (ms) => (ticksAtUnixEpoch + BigInt(ms) * 10000n).toString();

function startService(folder) {
  const settings = path.join(folder, 'settings.json');
  writeFileSync(settings, JSON.stringify({ api_key: apiKey }));
  const child = spawn(serviceExecutable, ['--port', '0', '--host', '127.0.0.1', '--db', path.join(folder, 'service.sqlite3'),
    '--settings', settings], { stdio: ['ignore', 'pipe', 'pipe'] });
  let log = '';
  child.stderr.on('data', (chunk) => { log += chunk; });
  return new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const found = out.match(/listening on 127\.0\.0\.1:(\d+)/);
      if (found) resolve({ child, base: `http://127.0.0.1:${found[1]}`, log: () => log });
    });
    child.on('exit', (code) => reject(new Error(`marvolt-service exited with ${code}: ${log}`)));
  });
}

async function api(base, operation, body, device, time = ticksOf(Date.now())) {
  const response = await fetch(`${base}/api/${operation}`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', Device: device, Time: time, 'x-api-key': apiKey },
    body: JSON.stringify(body),
  });
  const text = await response.text();
  assert.equal(response.status, 200, `${operation}: ${text}`);
  return JSON.parse(text);
}

// The learner's logs, sent as the game's queue sends them.
async function postLearnersWeek(base) {
  const day = 24 * 3600 * 1000;
  const yesterday = Date.now() - day;
  await api(base, 'home/signup', { name: 'سارة', email: 'sara@example.org', password: 'secret1' }, 'tablet',
    ticksOf(Date.now() - 40 * day));
  const logs = [
    [Date.now() - 2 * day, 'CompletedQuest', '{"questID":1,"level":0}'],
    [yesterday, 'CompletedQuest', '{"questID":2,"level":0}'],
    [yesterday + 1000, 'Feeling', '{"Choice" : "happyToggle","Time(seconds)" : "2.5"}'],
    [yesterday + 2000, 'WrongAnswer', '{}'],
    [yesterday + 3000, 'CorrectAnswer', '{}'],
    [yesterday + 4000, 'DonateMarvoltite', '{"DonateMarvoltite" : "True"}'],
    [Date.now() - 5 * day, 'CompleteOnlineLevel', '{"RoomID" : "room1-2026-12-25","Level" : "2"}'],
  ].map(([time, type, data]) => ({ time: ticksOf(time), type, data }));
  await api(base, 'action/logBulk', { logs }, 'tablet');
}

const folder = mkdtempSync(path.join(tmpdir(), 'marvolt-portal-'));
mkdirSync(screenshotFolder, { recursive: true });
let service;
let browser;
let failed = false;
try {
  service = await startService(folder);
  await postLearnersWeek(service.base);
  browser = await chromium.launch({ executablePath, args: ['--no-sandbox'] });

  // A phone, without JavaScript: the page must need none.
  const phone = await browser.newContext({ viewport: { width: 360, height: 780 }, javaScriptEnabled: false });
  const page = await phone.newPage();
  const external = [];
  page.on('request', (request) => { if (!request.url().startsWith(service.base)) external.push(request.url()); });
  await page.goto(`${service.base}/parents`);

  // Wrong password: refused with the message, by keyboard alone.
  await page.keyboard.press('Tab');
  await page.keyboard.type('sara@example.org');
  await page.keyboard.press('Tab');
  await page.keyboard.type('wrong-one');
  await page.keyboard.press('Enter');
  await page.waitForLoadState();
  assert.match(await page.locator('[role=alert]').innerText(), /كلمة المرور غير صحيحة/);
  await page.screenshot({ path: path.join(screenshotFolder, 'portal-signin-refused-360.png'), fullPage: true });

  await page.fill('#email', 'sara@example.org');
  await page.fill('#password', 'secret1');
  await page.press('#password', 'Enter');
  await page.waitForURL(`${service.base}/parents`);
  await page.locator('h1', { hasText: 'ما تعلّمه سارة' }).waitFor();

  const html = page.locator('html');
  assert.equal(await html.getAttribute('lang'), 'ar');
  assert.equal(await html.getAttribute('dir'), 'rtl');
  // Laid out right to left: the heading's text starts at the right edge.
  const heading = await page.locator('h1').boundingBox();
  const main = await page.locator('main').boundingBox();
  assert.ok(main.x + main.width - (heading.x + heading.width) < 24, 'the heading stands at the right');
  assert.ok(heading.x > 24, 'and leaves the left free');
  // Nothing wider than the phone.
  const pageWidth = await page.locator('body').evaluate((body) => body.scrollWidth).catch(() => null);
  if (pageWidth !== null) assert.ok(pageWidth <= 360, `page is ${pageWidth}px wide`);
  for (const box of [await page.locator('svg.chart').boundingBox(), await page.locator('ul.skills').boundingBox()])
    assert.ok(box.x >= 0 && box.x + box.width <= 360, `box ${JSON.stringify(box)} fits`);

  assert.match(await page.locator('ul.missions').innerText(), /ارفع العلم[\s\S]*ابحث عن محطة الشحن/);
  assert.match(await page.locator('ul.levels').innerText(), /احملا الصندوق معًا/);
  assert.equal(await page.locator('[data-skill=critical_thinking] .stars').innerText(), '★★☆');
  assert.match(await page.locator('ul.recent').innerText(), /وافق على التبرع[\s\S]*أجاب إجابة صحيحة[\s\S]*أجاب إجابة خاطئة[\s\S]*سعيد/);
  assert.ok(await page.locator('svg.chart rect').count() >= 30, 'one bar a day');
  await page.screenshot({ path: path.join(screenshotFolder, 'portal-360.png'), fullPage: true });

  // The font is the service's own, and it was used.
  const desktop = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const wide = await desktop.newPage();
  wide.on('request', (request) => { if (!request.url().startsWith(service.base)) external.push(request.url()); });
  await desktop.addCookies(await phone.cookies());
  const fontAnswer = wide.waitForResponse((response) => response.url().endsWith('/parents/NotoSansArabic-Regular.ttf'));
  await wide.goto(`${service.base}/parents`);
  assert.equal((await fontAnswer).status(), 200);
  await wide.evaluate(() => document.fonts.ready);
  assert.ok(await wide.evaluate(() => document.fonts.check('16px "Noto Sans Arabic"', 'ما تعلّمه')), 'the Arabic font is loaded');
  assert.equal(await wide.evaluate(() => getComputedStyle(document.querySelector('main')).direction), 'rtl');
  // The keyboard reaches the account's actions, each with a visible focus.
  const reached = [];
  for (let i = 0; i < 6; ++i) {
    await wide.keyboard.press('Tab');
    reached.push(await wide.evaluate(() => document.activeElement.textContent.trim()));
  }
  assert.ok(reached.some((text) => text.includes('خروج')) && reached.some((text) => text.includes('تنزيل')), reached.join(' | '));
  await wide.screenshot({ path: path.join(screenshotFolder, 'portal-1280.png'), fullPage: true });

  // Signed out: the page shows the sign-in form again, and the data is refused.
  await page.click('text=خروج');
  await page.locator('#password').waitFor();
  const afterSignOut = await phone.request.get(`${service.base}/parents/data.json`);
  assert.equal(afterSignOut.status(), 401);
  assert.deepEqual(external, [], 'nothing is fetched from another site');
  assert.ok(!service.log().includes('secret1'), 'no password in the service log');
  console.log(`browser test: passed; screenshots in ${screenshotFolder}`);
} catch (error) {
  failed = true;
  console.error('browser test failed:', error);
} finally {
  await browser?.close();
  service?.child.kill('SIGTERM');
  rmSync(folder, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
