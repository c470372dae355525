// Stages the npm package and the page from their sources and the built
// module. esbuild bundles the page from page.js: the core's loader, the
// package and the page's own code in one module file, so that it loads three
// files and the wasm, and the lender's plan in a second, which it imports
// when the plan is asked for or once its first schedule is shown, so that
// the browser compiles less before that schedule. Beside it goes the same
// bundle as one classic script with the wasm inside
// (quillaro-page-classic.js), for the page opened from the file system,
// where Chromium runs no module and fetches no .wasm.
//
// The table of the C library's regional formats (quillaro-regional-formats)
// becomes regional-formats.js, which index.js imports: each distinct list of
// month names kept once.
//
// The page speaks the window's languages: the catalogues of translations/
// become the module catalogues.js that page.js imports, each language's
// translations of the core's texts and of the page's own (page_texts.js), so
// that the page and the window say the same words. The publisher's address
// is the one HOMEPAGE_URL declares for the desktop. page_texts.js stays a
// plain script, which Qt's lupdate reads; the bundle gives it its export.
//
//   node stage.mjs --module quillaro-core.mjs --regional-formats TABLE.tsv
//                  --translations DIR --homepage URL
//                  --package-sources DIR --site-sources DIR --package OUT --site OUT
import { copyFile, mkdir, readFile, readdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { Script, runInNewContext } from 'node:vm';

import { build } from 'esbuild';
import { XMLParser } from 'fast-xml-parser';

const { values: options } = parseArgs({
  options: {
    module: { type: 'string' },
    'regional-formats': { type: 'string' },
    translations: { type: 'string' },
    homepage: { type: 'string' },
    'package-sources': { type: 'string' },
    'site-sources': { type: 'string' },
    package: { type: 'string' },
    site: { type: 'string' },
  },
});

const moduleFile = options.module;
const wasmFile = moduleFile.replace(/\.mjs$/, '.wasm');

// The separators of the compact table; the build fails if a text holds one.
const kFieldSeparator = '|';
const kLineSeparator = '\n';
const kFlagSeparator = ',';

// The declarations of regional-formats.js, which the package imports.
async function regionalFormatsDeclarations() {
  const lines = (await readFile(options['regional-formats'], 'utf8')).split('\n').filter((line) => line.length > 0);
  const monthLists = [];
  const records = lines.map((line) => {
    const fields = line.split('\t');
    if (fields.length !== 21) throw new Error(`the regional formats table has a line of ${fields.length} fields: ${line}`);
    const [fullName, decimalMark, groupSeparator, currencySymbol, ...rest] = fields;
    if (!/^(?:[a-z]{2,3}(?:_[A-Z]{2})?\.UTF-8(?:@[a-z]+)?)?$/.test(fullName))
      throw new Error(`the regional formats table names an unexpected locale: ${fullName}`);
    const name = fullName.replace('.UTF-8', '');
    const flags = rest.slice(0, 5);
    if (!flags.every((flag) => /^-?\d+$/.test(flag))) throw new Error(`malformed flags in the line of ${name}`);
    const months = rest.slice(5).join(kFieldSeparator);
    for (const text of [name, decimalMark, groupSeparator, currencySymbol, ...rest.slice(5)])
      if (text.includes(kFieldSeparator)) throw new Error(`${JSON.stringify(text)} of ${name} holds ${kFieldSeparator}`);
    let list = monthLists.indexOf(months);
    if (list < 0) list = monthLists.push(months) - 1;
    return [name, decimalMark, groupSeparator, currencySymbol, flags.join(kFlagSeparator), list].join(kFieldSeparator);
  });
  if (records.length < 2 || !records[0].startsWith(kFieldSeparator))
    throw new Error('the regional formats table must start with the fallback and hold locales');
  return `// The C library's regional formats of every UTF-8 locale of the machine that
// built this package, as the Quillaro core reads them for quillaro-schedule:
// written by web/tools/stage.mjs from quillaro-regional-formats. Each line:
// the locale's name without ".UTF-8", decimal mark, group separator,
// currency symbol, the flags P_CS_PRECEDES, P_SEP_BY_SPACE, N_CS_PRECEDES,
// N_SEP_BY_SPACE, N_SIGN_POSN, and the index of its month names. The first
// line, without a name, is the fallback for a locale not listed.
const kRegionalTable = ${JSON.stringify(records.join(kLineSeparator))};
const kRegionalMonthLists = ${JSON.stringify(monthLists)};
`;
}

// The (context, source) pairs that the page's own texts name.
function pageTextKeys(pageTexts) {
  const texts = runInNewContext(`${pageTexts}\nkPageTexts`, {}, { filename: 'page_texts.js' });
  const keys = [];
  const collect = (value) => {
    if (Array.isArray(value)) value.forEach(collect);
    else if (typeof value.context === 'string') keys.push(`${value.context}\u0004${value.source}`);
    else Object.values(value).forEach(collect);
  };
  collect(texts);
  return new Set(keys);
}

// Each language's finished translations of the core's texts (CoreTexts)
// and of those the page names, by "context\u0004source"; a text with
// plural forms has their list. English needs only its plural forms.
async function catalogueDeclarations(pageTexts) {
  const wanted = pageTextKeys(pageTexts);
  const parser = new XMLParser({
    ignoreAttributes: false,
    attributeNamePrefix: '',
    textNodeName: 'text',
    trimValues: false,
    parseTagValue: false,
    isArray: (name) => ['context', 'message', 'numerusform'].includes(name),
  });
  const textOf = (node) => (typeof node === 'string' ? node : node?.text ?? '');
  const catalogues = {};
  for (const name of (await readdir(options.translations)).sort()) {
    const match = /^quillaro_([a-z]{2}(?:_[A-Z]{2})?)\.ts$/.exec(name);
    if (!match) continue;
    const document = parser.parse(await readFile(path.join(options.translations, name), 'utf8'));
    const entries = {};
    for (const context of document.TS.context ?? []) {
      for (const message of context.message ?? []) {
        const key = `${textOf(context.name)}\u0004${textOf(message.source)}`;
        if (textOf(context.name) !== 'CoreTexts' && !wanted.has(key)) continue;
        const translation = message.translation;
        if (typeof translation === 'object' && (translation.type === 'unfinished' || translation.type === 'vanished'))
          continue;
        entries[key] = translation?.numerusform ? translation.numerusform.map(textOf) : textOf(translation);
      }
    }
    catalogues[match[1].replace('_', '-')] = entries;
  }
  if (!catalogues.de || !catalogues.en) throw new Error(`no catalogues in ${options.translations}`);
  // Each language's catalogue as its JSON text, which the page parses for
  // its one language: a text costs the page's start far less than an object
  // of every language's translations built as the module runs.
  const texts = Object.fromEntries(Object.entries(catalogues).map(([language, entries]) => [language, JSON.stringify(entries)]));
  return `// The window's catalogues, for the languages the page speaks, each as JSON:
// written by web/tools/stage.mjs from translations/*.ts.
const kCatalogues = ${JSON.stringify(texts)};
const kPublisherAddress = ${JSON.stringify(options.homepage)};
`;
}

async function stagePackage(regionalDeclarations) {
  const target = options.package;
  await mkdir(target, { recursive: true });
  for (const name of await readdir(options['package-sources'])) {
    await copyFile(path.join(options['package-sources'], name), path.join(target, name));
  }
  await copyFile(moduleFile, path.join(target, 'quillaro-core.mjs'));
  await copyFile(wasmFile, path.join(target, 'quillaro-core.wasm'));
  await writeFile(
    path.join(target, 'regional-formats.js'),
    `${regionalDeclarations}\nexport { kRegionalMonthLists, kRegionalTable };\n`,
  );
}

// Where page.js's imports are: the staged package's index.js (the loader and
// the regional formats beside it), the generated catalogues, and the page's
// texts with the export that lupdate could not read.
function pageSources(catalogues) {
  return {
    name: 'quillaro-page-sources',
    setup(bundler) {
      bundler.onResolve({ filter: /^\.\/index\.js$/ }, (args) =>
        path.basename(args.importer) === 'page.js' ? { path: path.resolve(options.package, 'index.js') } : undefined,
      );
      bundler.onResolve({ filter: /^\.\/catalogues\.js$/ }, () => ({ path: 'catalogues.js', namespace: 'generated' }));
      bundler.onLoad({ filter: /.*/, namespace: 'generated' }, () => ({
        contents: `${catalogues}\nexport { kCatalogues, kPublisherAddress };\n`,
        loader: 'js',
      }));
      bundler.onLoad({ filter: /[\\/]page_texts\.js$/ }, async (args) => ({
        contents: `${await readFile(args.path, 'utf8')}\nexport { kPageTexts };\n`,
        loader: 'js',
      }));
    },
  };
}

// The bundle's options for both forms; node:* stays outside: only the
// package's reading of a file in Node imports it, never in a browser.
// The first line asks Chromium to compile every function of the bundle
// while it streams in, off the main thread: the page's start calls most of
// them, and each would otherwise be compiled there on its first call.
const kCompileHint = '//# allFunctionsCalledOnLoad';

function bundleOptions(catalogues) {
  return {
    banner: { js: kCompileHint },
    entryPoints: [path.join(options['site-sources'], 'page.js')],
    bundle: true,
    platform: 'browser',
    target: 'es2022',
    external: ['node:*'],
    plugins: [pageSources(catalogues)],
    write: false,
    minify: true,
    logLevel: 'warning',
  };
}

// The classic form: an immediately run function, with the script's own
// address for import.meta.url and the wasm as base64 in the one name that
// the page looks for. It must parse as a classic script, or the build fails
// here rather than in a browser.
async function classicScript(catalogues, wasm) {
  const result = await build({
    ...bundleOptions(catalogues),
    format: 'iife',
    define: { 'import.meta.url': 'scriptUrl' },
    banner: {
      js: `${kCompileHint}
// Quillaro's page as a classic script, the wasm inside: for file://.
const scriptUrl = document.currentScript?.src ?? document.baseURI;
const quillaroEmbeddedWasm = '${wasm.toString('base64')}';`,
    },
  });
  const script = result.outputFiles[0].text;
  new Script(script, { filename: 'quillaro-page-classic.js' });
  if (/\bimport\.meta\b/.test(script)) throw new Error('the classic script still holds import.meta');
  return script;
}

// The module form's files: the page, and the lender's plan it imports.
const kModuleFiles = ['quillaro-page.js', 'quillaro-plan.js'];

async function stageSite() {
  const target = options.site;
  await mkdir(target, { recursive: true });
  const sources = options['site-sources'];
  const pageTexts = await readFile(path.join(sources, 'page_texts.js'), 'utf8');
  if (!/^https?:\/\/[^/"'<>\s]+$/.test(options.homepage ?? '')) throw new Error(`not a publisher's address: ${options.homepage}`);
  const catalogues = await catalogueDeclarations(pageTexts);
  const module = await build({
    ...bundleOptions(catalogues),
    format: 'esm',
    splitting: true,
    outdir: target,
    entryNames: 'quillaro-page',
    chunkNames: 'quillaro-[name]',
  });
  const written = module.outputFiles.map((file) => path.basename(file.path)).sort();
  if (written.join(' ') !== kModuleFiles.join(' ')) throw new Error(`the module form came out as ${written.join(', ')}`);
  for (const file of module.outputFiles) await writeFile(file.path, file.contents);
  await writeFile(path.join(target, 'quillaro-page-classic.js'), await classicScript(catalogues, await readFile(wasmFile)));
  for (const name of await readdir(sources)) {
    // The scripts are in the bundle.
    if (!name.endsWith('.js')) await copyFile(path.join(sources, name), path.join(target, name));
  }
  await copyFile(wasmFile, path.join(target, 'quillaro-core.wasm'));
}

const regionalDeclarations = await regionalFormatsDeclarations();
await stagePackage(regionalDeclarations);
await stageSite();
